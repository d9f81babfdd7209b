#!/usr/bin/env bash
# Configures and builds everything into build/ (override with BUILD_DIR; extra CMake options after
# the script's name; BUILD_TARGETS="a b" builds only those targets and what they need). With
# ccache installed every build goes through it, and paths are hashed relative to the checkout, so a
# fresh clone elsewhere reuses the objects of earlier builds.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
# BUILD_TARGETS (space-separated) builds only those targets.
cmake --build "$build_dir" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
