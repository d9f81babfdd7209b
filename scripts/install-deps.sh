#!/usr/bin/env bash
# Installs what building and running the Animation plug-in needs on Debian 12, if missing.
#   scripts/install-deps.sh          build and run
#   scripts/install-deps.sh --test   also what the tests and benchmarks use, and the Qt 6 build
set -euo pipefail

# giflib writes GIFs, libpng reads PNG pictures quietly, libwebp writes animated WebP, FFmpeg's
# libraries MP4 and WebM videos. HarfBuzz shapes the text, FriBidi orders right-to-left lines.
# The fonts: DejaVu with its italic, oblique and condensed faces (fonts-dejavu-extra: without them
# italic text gets slanted outlines Qt makes up, not the font's own), WenQuanYi Micro Hei for
# Chinese, Japanese and Korean, Lohit for Devanagari, Symbola for emoji and symbols (outline fonts:
# colour bitmap emoji have no outlines to export).
# Qt Linguist's tools compile the translations at build time; Qt's own catalogues translate its
# standard dialogs. libsystemd: the player run as a service tells systemd it is ready and alive.
packages=(g++ make cmake pkg-config ccache qtbase5-dev libgif-dev libpng-dev libwebp-dev
          libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libharfbuzz-dev libfribidi-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei fonts-symbola fonts-lohit-deva
          qttools5-dev qttools5-dev-tools qttranslations5-l10n libsystemd-dev)
if [[ "${1:-}" == "--test" ]]; then
    # ffmpeg and ffprobe decode the videos back, Qt's image plug-ins the WebP files; groff and
    # mandoc check the manual pages; clang and its runtime build the sanitizer stage and the fuzz
    # targets. dpkg-dev (dpkg-shlibdeps) and file compute the Debian packages' dependencies,
    # lintian checks the packages as Debian's archive would, man
    # shows the installed page, python3 reads the example host's picture back. The tests build
    # and run the project with Qt 6 too: Qt 6's base, its Linguist tools and its catalogues.
    # The streams to LED controllers are read back by receivers that are not ours: OLA's olad and
    # ola_recorder (E1.31, Art-Net), and the npm sacn receiver run by node (installed below);
    # iproute2 sets up the suite's network namespace. systemd's systemd-analyze verifies the
    # player's service unit (nothing is started: the tests need no systemd running).
    packages+=(imagemagick xvfb xauth ffmpeg qt5-image-formats-plugins groff-base mandoc
               clang-14 libclang-rt-14-dev dpkg-dev file lintian man-db python3
               qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
               qt6-translations-l10n
               ola nodejs iproute2 systemd)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
# npm comes with some builds of node; Debian's own is a package of its own.
if [[ "${1:-}" == "--test" ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    # OLA's package would start its daemon at once and at every boot: the tests run their own
    # olad in a network namespace, and a system one would talk on the network (Art-Net polls).
    # Debian's maintainer scripts ask policy-rc.d whether to start a service; for this
    # installation it says no, and the service we installed is left disabled.
    policy=/usr/sbin/policy-rc.d
    if [[ " ${missing[*]} " == *" ola "* && ! -e $policy ]]; then
        printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
        $sudo chmod 755 "$policy"
        trap '$sudo rm -f "$policy"' EXIT
    fi
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    if [[ " ${missing[*]} " == *" ola "* ]]; then
        $sudo update-rc.d olad disable >/dev/null 2>&1 || true
    fi
fi

# The npm sacn receiver, into the user's cache (never the source or build tree), where
# tests/stream/tst_streamReceivers looks for it; a fixed version, so every run reads the same way.
# The npm registry is another service than the Debian mirror and may be out of reach (a proxy
# that npm does not trust, no network): then one line says so, the suite's sacn case skips with
# its reason, and everything else still runs.
if [[ "${1:-}" == "--test" ]]; then
    npm_dir="${XDG_CACHE_HOME:-$HOME/.cache}/animation-tests/npm"
    if [[ ! -f "$npm_dir/node_modules/sacn/package.json" ]]; then
        echo "Installing the npm sacn receiver into $npm_dir"
        mkdir -p "$npm_dir"
        if ! npm install --prefix "$npm_dir" --no-audit --no-fund --no-save sacn@4.6.2 >"$npm_dir/install.log" 2>&1; then
            echo "install-deps: cannot install the npm sacn receiver ($(grep -m1 'npm ERR!' "$npm_dir/install.log" || echo "see $npm_dir/install.log")); its test case will skip" >&2
        fi
    fi
fi
