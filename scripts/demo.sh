#!/usr/bin/env bash
# The main job: installs what is missing, builds, and renders the demo program to out/demo.gif.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
mkdir -p out
"${BUILD_DIR:-build}"/bin/animtext-render "$@"
