#!/usr/bin/env bash
# The test command: installs what is missing, builds with Qt 5 and runs every suite (the
# installation, the Debian package and the SDK's example host among them); then the sanitizer
# stage (scripts/sanitize.sh): the core and its suites again under ASan and UBSan, the replay of
# the fuzz corpora, and a short run of each fuzz target (FUZZ_SECONDS each, default 60 here; longer
# searches are scripts/fuzz.sh's); then the whole project again with Qt 6 in build-qt6/
# (QT6_BUILD_DIR) and every suite there. SANITIZE=0 leaves the sanitizer stage out, QT6=0 the Qt 6
# stage. scripts/fresh-check.sh runs this command on a new Debian root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
if [[ "${SANITIZE:-1}" != 0 ]]; then
    FUZZ_SECONDS=${FUZZ_SECONDS:-60} scripts/sanitize.sh
fi
if [[ "${QT6:-1}" != 0 ]]; then
    # The benchmarks are measured with Qt 5; the Qt 6 build leaves them out. It optimises as the Qt 5
    # build does but without debug information, which nothing here reads and which costs a quarter
    # of the compile time.
    BUILD_DIR=${QT6_BUILD_DIR:-build-qt6} BUILD_TYPE=Release scripts/build.sh -DANIMATION_QT_MAJOR=6 \
        -DANIMATION_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
    ctest --test-dir "${QT6_BUILD_DIR:-build-qt6}" --output-on-failure -j "$(nproc)"
fi
