#!/usr/bin/env bash
# The sanitizer stage of the tests. Builds the core, the suites that exercise it and the fuzz
# targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ (only
# those targets), runs the suites and the replay of every fuzz corpus and past finding, then runs
# each fuzz target for FUZZ_SECONDS seconds (default 120; 0 skips the fuzzing). Any sanitizer
# report ends its process and fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
BUILD_TARGETS="sanitizer-suites fuzz-targets" scripts/build.sh \
    -DCMAKE_CXX_COMPILER=clang++-14 -DANIMATION_FUZZING=ON
source scripts/sanitizer-options.sh
ctest --test-dir "$BUILD_DIR" -L sanitize --output-on-failure -j "$(nproc)"
if [[ "${FUZZ_SECONDS:-120}" != 0 ]]; then
    scripts/fuzz.sh "${FUZZ_SECONDS:-120}"
fi
