#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every suite; then the sanitizer
# stage (scripts/sanitize.sh): the core and its suites again under ASan and UBSan, the replay of the
# fuzz corpora, and a short run of each fuzz target (FUZZ_SECONDS each, default 120).
# SANITIZE=0 leaves the sanitizer stage out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
if [[ "${SANITIZE:-1}" != 0 ]]; then
    scripts/sanitize.sh
fi
