#!/usr/bin/env bash
# Runs the fuzz targets of the sanitizer build, one after the other, each for SECONDS seconds.
#   scripts/fuzz.sh SECONDS [target...]      (default: every target in tests/fuzz/corpus)
# Each starts from its committed seeds (tests/fuzz/corpus/<target>) and from what earlier runs
# kept (build-sanitize/fuzz/corpus/<target>). A finding is written to
# build-sanitize/fuzz/findings/<target>/ and fails the run: fix it, then add the file to
# tests/fuzz/regressions/<target>/, which CTest replays. Prints the executions of each target.
# Builds the targets first (nothing to do when scripts/sanitize.sh has just built them).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [target...]}
shift
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
mkdir -p "$build_dir/fuzz"
if ! BUILD_DIR=$build_dir BUILD_TARGETS=fuzz-targets scripts/build.sh \
    -DCMAKE_CXX_COMPILER=clang++-14 -DANIMATION_FUZZING=ON >"$build_dir/fuzz/build.log" 2>&1; then
    cat "$build_dir/fuzz/build.log" >&2
    exit 1
fi
source scripts/sanitizer-options.sh
# The targets' scratch files go to a directory of the run, removed at its end even after a finding.
mkdir -p "$build_dir/fuzz"
TMPDIR=$(mktemp -d "$PWD/$build_dir/fuzz/tmp.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

status=0
total=0
for target in "${targets[@]}"; do
    work="$build_dir/fuzz/corpus/$target"
    findings="$build_dir/fuzz/findings/$target"
    log="$build_dir/fuzz/$target.log"
    mkdir -p "$work" "$findings"
    # -timeout: an input that takes longer is a hang; -rss_limit_mb and -malloc_limit_mb: memory
    # beyond that is runaway.
    if ! "$build_dir/bin/$target" "$work" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
        status=1
        echo "$target: FINDING, see $log and $findings" >&2
        grep -m 5 -E "ERROR|SUMMARY|fuzz finding|runtime error" "$log" >&2 || true
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${runs:-0} executions in ${seconds} s, corpus of $(find "$work" -type f | wc -l) inputs kept"
    total=$((total + ${runs:-0}))
done
echo "fuzzing: $total executions"
exit $status
