#!/usr/bin/env bash
# The main job: installs what is missing, builds, and renders the demo program to out/demo.gif. The
# arguments go to animtext-render (see its --help); paths among them, and the default output, are
# relative to the directory the script is called from. When nothing needs building, one line comes
# before the result; the build's log is shown only when the build fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-build}
[[ "$build_dir" == /* ]] || build_dir="$root/$build_dir"

"$root/scripts/install-deps.sh"
log=$(mktemp "${TMPDIR:-/tmp}/animtext-build.XXXXXX")
trap 'rm -f "$log"' EXIT
# On a terminal the line says what is going on while the build runs; the result replaces it.
[[ -t 1 ]] && printf 'build: checking...'
# The renderer, and with it the plug-in and the host kit it loads.
if ! BUILD_DIR="$build_dir" BUILD_TARGETS=animtext-render "$root/scripts/build.sh" >"$log" 2>&1; then
    [[ -t 1 ]] && printf '\r\033[K'
    cat "$log" >&2
    echo "demo.sh: the build failed; its log is above" >&2
    exit 1
fi
[[ -t 1 ]] && printf '\r\033[K'
steps=$(grep -c -E '^\[ *[0-9]+%\] (Building|Linking)' "$log" || true)
if [[ $steps -eq 0 ]]; then
    echo "build: up to date"
else
    echo "build: $steps files compiled or linked in $build_dir"
fi
exec "$build_dir/bin/animtext-render" "$@"
