#!/usr/bin/env bash
# Runs the programs of two builds on the same cases and compares what they leave behind byte for
# byte: every file a case writes, and its stdout, stderr and exit status. Use it after a change
# that must not alter behaviour, with a build of the commit before it:
#
#   scripts/compare-builds.sh OLD_BUILD_DIR NEW_BUILD_DIR [CASES_FILE]
#
# CASES_FILE (default scripts/compare-cases.txt) holds one case a line, "name: commands", run by
# bash in an empty directory of its own; '#' starts a comment line. The commands call the build's
# programs by their names without the "animtext-" (render, framedump, previewgen, neongif, resgen,
# editor), each started with the same argv[0] whatever the build, and "demo" runs the renderer as
# scripts/demo.sh does once its build is done; "stable FILE..." sets what is random by design in
# saved programs and WebM files to one value. Both builds run a case at the same absolute path,
# with the same working directory for the plug-in's scratch files, in the C locale, so that paths
# printed or stored come out alike. Everything goes into one temporary directory, removed at the
# end. Prints one line per case and exits 0 when every case is identical, 1 otherwise (the
# differing files are named), 2 on bad arguments.
set -euo pipefail

usage() {
    echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [CASES_FILE]" >&2
    exit 2
}
[[ $# -eq 2 || $# -eq 3 ]] || usage
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(cd "$1" 2>/dev/null && pwd) || usage
new=$(cd "$2" 2>/dev/null && pwd) || usage
cases=${3:-$root/scripts/compare-cases.txt}
[[ -r $cases ]] || usage
for build in "$old" "$new"; do
    if [[ ! -x $build/bin/animtext-render ]]; then
        echo "$0: $build/bin/animtext-render is missing; build the programs first" >&2
        exit 2
    fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/compare-builds.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The functions a case calls. The argv[0] is the program's bare name, so that usage lines read the
# same for both builds.
cat >"$scratch/programs.sh" <<'EOF'
run_program() {
    local name=$1
    shift
    (exec -a "$name" "$COMPARE_BUILD/bin/$name" "$@")
}
render() { run_program animtext-render "$@"; }
demo() { run_program animtext-render "$@"; }
framedump() { run_program animtext-framedump "$@"; }
previewgen() { run_program animtext-previewgen "$@"; }
neongif() { run_program animtext-neongif "$@"; }
resgen() { run_program animtext-resgen "$@"; }
editor() { QT_QPA_PLATFORM=offscreen run_program animtext-editor "$@"; }
# What differs from run to run by design, set to one value in place: an item's Id and the
# renderer's session directory in saved programs (both random), and the track numbers a WebM
# writer draws at random.
stable() {
    local file
    for file in "$@"; do
        case $file in
        *.webm) perl -0777 -pi -e 's/([\x73\x63]\xC5\x88).{8}/$1 . ("\0" x 8)/gse' "$file" ;;
        *)
            local ids
            ids=$(sed -n -E 's/.*key="Id" value="([0-9]+)".*/\1/p' "$file" | sort -u)
            sed -i -E 's/animtext-render-[A-Za-z0-9]{6}/animtext-render-XXXXXX/g' "$file"
            local id n=0
            for id in $ids; do
                n=$((n + 1))
                sed -i -E "s/\"$id\"/\"ID$n\"/g; s|/${id}([A-Za-z])|/ID$n\\1|g" "$file"
            done
            ;;
        esac
    done
}
EOF

# Runs case $2 ("commands") of build $1 into $scratch/<side>/<name>.
run_case() {
    local build=$1 side=$2 name=$3 commands=$4
    local place=$scratch/run/$name
    rm -rf "$scratch/run" "$scratch/work"
    mkdir -p "$place" "$scratch/work" "$scratch/$side"
    set +e
    (
        cd "$place"
        export COMPARE_BUILD=$build RO_WORKING_DIR=$scratch/work LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
        export HOME=$scratch/work XDG_RUNTIME_DIR=$scratch/work QT_QPA_PLATFORM=offscreen
        unset DISPLAY WAYLAND_DISPLAY
        # shellcheck source=/dev/null
        source "$scratch/programs.sh"
        eval "$commands"
    ) >"$scratch/run/stdout" 2>"$scratch/run/stderr" </dev/null
    echo $? >"$scratch/run/status"
    set -e
    mv "$scratch/run" "$scratch/$side/$name"
}

total=0
differing=0
while IFS= read -r line || [[ -n $line ]]; do
    [[ -z ${line// /} || $line == \#* ]] && continue
    name=${line%%:*}
    commands=${line#*:}
    if [[ $name == "$line" || ! $name =~ ^[A-Za-z0-9_.-]+$ ]]; then
        echo "$0: $cases: not \"name: commands\": $line" >&2
        exit 2
    fi
    total=$((total + 1))
    run_case "$old" old "$name" "$commands"
    run_case "$new" new "$name" "$commands"
    if report=$(diff -r -q "$scratch/old/$name" "$scratch/new/$name" 2>&1); then
        files=$(find "$scratch/new/$name" -type f | wc -l)
        echo "identical  $name ($((files)) files, status $(cat "$scratch/new/$name/status"))"
    else
        differing=$((differing + 1))
        echo "DIFFERENT  $name"
        sed -e "s|$scratch/old/$name/|  old: |g" -e "s|$scratch/new/$name/|  new: |g" -e 's/^/    /' <<<"$report"
    fi
    rm -rf "${scratch:?}/old" "${scratch:?}/new"
done <"$cases"

echo "$((total - differing)) of $total cases identical"
[[ $differing -eq 0 ]]
