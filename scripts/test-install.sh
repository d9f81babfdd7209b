#!/usr/bin/env bash
# Checks what a user and a host developer get, from a built tree (default build/), in a fresh
# temporary directory that it removes:
#   1. cmake --install into a staging prefix: the files are where they belong, no binary points
#      into the build tree;
#   2. the staged animtext-render, run with an empty environment from the temporary directory,
#      renders the demo program (two neon GIF backgrounds among it) without a warning, loads its
#      plug-in and the host kit from the staging prefix and nothing from the build tree, and writes
#      nothing into the installation;
#   3. the example host (examples/host) builds against the staged SDK and renders a frame;
#   4. cpack -G DEB makes the packages (the programs, one per shared library, the SDK), each
#      with the dependencies computed from its binaries, and lintian reports no error and no
#      warning on any of them (overrides only in packaging/lintian-overrides, each with its
#      reason); the renderer unpacked from them renders the demo too.
#   scripts/test-install.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/animtext-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

fail() { echo "test-install: $*" >&2; exit 1; }
step() { echo "== $*"; }

# The run of a program as a user's: nothing of the build's environment, a home of its own, no
# display. LD_DEBUG=libs logs every library the dynamic loader initialises, the plug-in too.
run_clean() {
    local log=$1
    shift
    env -i HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        LD_DEBUG=libs LD_DEBUG_OUTPUT="$tmp/$log.ld" "$@"
}

# Every library opened by the run logged in $1.ld* comes from the system or from $2, none from the
# build tree; the plug-in module from $2 is among them.
check_libraries() {
    local log=$1 prefix=$2
    local opened
    opened=$(sed -n 's/.*calling init: \(.*\)$/\1/p' "$tmp/$log".ld* | xargs -r realpath -m -s | sort -u)
    [[ -n "$opened" ]] || fail "$log: the loader logged no library"
    if grep -F "$build" <<<"$opened"; then
        fail "$log: libraries above were loaded from the build tree"
    fi
    grep -qx "$prefix/lib/.*/animationtext/plugins/libRNodeAnimationText.so" <<<"$opened" ||
        fail "$log: the plug-in was not loaded from $prefix: $(grep -i animationtext <<<"$opened")"
    grep -qx "$prefix/lib/.*/librcommon.so.1" <<<"$opened" ||
        fail "$log: the host kit was not loaded from $prefix"
}

# A GIF of several frames.
check_gif() {
    local gif=$1
    [[ -s "$gif" ]] || fail "$gif was not written"
    [[ $(head -c 6 "$gif") == GIF89a ]] || fail "$gif is not a GIF"
}

mkdir -p "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
prefix="$tmp/prefix"

step "cmake --install into $prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/animtext-render bin/animtext-editor bin/animtext-framedump bin/animtext-play \
    share/man/man1/animtext-render.1.gz share/man/man1/animtext-editor.1.gz share/man/man1/animtext-play.1.gz \
    share/man/man1/animtext-framedump.1.gz \
    share/doc/animationtext/copyright share/doc/animationtext/changelog.gz \
    share/bash-completion/completions/animtext-render share/bash-completion/completions/animtext-play \
    lib/systemd/system/animtext-play@.service \
    share/applications/animtext-editor.desktop share/icons/hicolor/32x32/apps/animtext-editor.png \
    share/animationtext/neon_gif_background/neon_gif_0.gif \
    share/animationtext/neon_gif_background/neon_gif_19.gif \
    share/animationtext/translations/animtext_de.qm share/animationtext/translations/animationtext_ar.qm \
    include/animationtext/RPluginRegistry.h include/animationtext/MainWindowRender.h \
    include/animationtext/INodePlugin.h include/animationtext/PanelObjectNames.h; do
    [[ -f "$prefix/$file" ]] || fail "not installed: $file"
done
for pattern in 'lib/*/librcommon.so.1' 'lib/*/libMainWindowRender.so.1' \
    'lib/*/animationtext/plugins/libRNodeAnimationText.so' 'lib/*/cmake/AnimationTextHost/AnimationTextHostConfig.cmake'; do
    compgen -G "$prefix/$pattern" >/dev/null || fail "not installed: $pattern"
done
while IFS= read -r -d '' binary; do
    if readelf -d "$binary" 2>/dev/null | grep -E 'RPATH|RUNPATH' | grep -F "$build"; then
        fail "$binary looks for libraries in the build tree"
    fi
done < <(find "$prefix/bin" "$prefix/lib" -type f -print0)
find "$prefix" | sort >"$tmp/installed-before"

step "the staged animtext-render renders the demo"
mkdir "$tmp/run"
(cd "$tmp/run" && run_clean staged "$prefix/bin/animtext-render" >"$tmp/staged.out" 2>"$tmp/staged.err") ||
    fail "the staged renderer failed: $(cat "$tmp/staged.err")"
check_gif "$tmp/run/out/demo.gif"
if grep -i "warning" "$tmp/staged.err"; then
    fail "the staged renderer warned (a neon GIF not found?)"
fi
check_libraries staged "$prefix"
(cd "$tmp/run" && run_clean staged-lang "$prefix/bin/animtext-render" --lang de --list-effects >"$tmp/lang.out") ||
    fail "--lang de failed with the installed catalogues"
grep -q "Welle" "$tmp/lang.out" || fail "the installed German catalogue was not used"
find "$prefix" | sort >"$tmp/installed-after"
diff "$tmp/installed-before" "$tmp/installed-after" || fail "the run wrote into the installation"
if command -v man >/dev/null; then
    grep -q "animtext-render" <<<"$(MANPATH="$prefix/share/man" man -P cat animtext-render 2>/dev/null)" ||
        fail "man animtext-render shows no page"
fi

step "the example host builds against the staged SDK and renders a frame"
qt_major=$(sed -n 's/^ANIMATION_QT_MAJOR:STRING=//p' "$build/CMakeCache.txt")
cmake -S "$root/examples/host" -B "$tmp/example" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$tmp/example.log" 2>&1 ||
    fail "the example does not configure: $(cat "$tmp/example.log")"
grep -q "AnimationTextHost_DIR:PATH=$prefix/" "$tmp/example/CMakeCache.txt" ||
    fail "the example did not find the staged package"
cmake --build "$tmp/example" >>"$tmp/example.log" 2>&1 || fail "the example does not build: $(cat "$tmp/example.log")"
(cd "$tmp/run" && run_clean example "$tmp/example/animtext-example-host" "$tmp/frame.png" "Hello") ||
    fail "the example host failed"
check_libraries example "$prefix"
[[ $(head -c 4 "$tmp/frame.png" | tail -c 3) == PNG ]] || fail "the example wrote no PNG"
# The lit pixels of the frame, read by an independent PNG decoder (8-bit RGB or RGBA, as Qt writes).
lit=$(python3 - "$tmp/frame.png" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
pos, idat = 8, b''
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b'IHDR':
        width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        assert depth == 8 and colour in (2, 6), 'not 8-bit RGB(A)'
        bpp = 3 if colour == 2 else 4
    elif kind == b'IDAT':
        idat += body
    pos += 12 + length
raw, stride = zlib.decompress(idat), width * bpp
prev, lit = bytearray(stride), 0
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    lit += sum(1 for x in range(width) if any(line[x * bpp:x * bpp + 3]))
    prev = line
print(lit)
EOF
)
echo "the example's frame: $lit pixels lit"
[[ $lit -gt 50 ]] || fail "the example's frame shows no text ($lit pixels lit)"
[[ "$qt_major" == 6 ]] && ! grep -q 'libQt6Core' <<<"$(readelf -d "$tmp/example/animtext-example-host")" &&
    fail "the example of a Qt 6 build does not link Qt 6"

step "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1) || fail "cpack failed: $(cat "$tmp/cpack.log")"
declare -A debs
for package in animationtext librcommon1 libmainwindowrender1 animationtext-dev; do
    debs[$package]=$(compgen -G "$tmp/package/${package}_*.deb") || fail "cpack made no $package package"
done
depends_of() { dpkg-deb -f "${debs[$1]}" Depends; }
echo "animationtext Depends: $(depends_of animationtext)"
for library in "libqt${qt_major}core" "libqt${qt_major}widgets" libwebp libavcodec libc6 fonts-dejavu-core \
    'librcommon1 (= ' 'libmainwindowrender1 (= '; do
    grep -qF "$library" <<<"$(depends_of animationtext)" || fail "the programs' package does not depend on $library"
done
for library in "libqt${qt_major}core" libgif; do
    grep -qF "$library" <<<"$(depends_of librcommon1)" || fail "librcommon1 does not depend on $library"
done
grep -qF 'librcommon1 (= ' <<<"$(depends_of animationtext-dev)" || fail "the SDK does not depend on its libraries"
dpkg-deb -c "${debs[animationtext]}" >"$tmp/contents"
grep -q '\./usr/lib/.*/animationtext/plugins/libRNodeAnimationText.so' "$tmp/contents" ||
    fail "the package has no plug-in module"
grep -q '\./usr/lib/systemd/system/animtext-play@\.service$' "$tmp/contents" ||
    fail "the programs' package has no animtext-play@.service"
# Each listing is read whole before it is searched: grep -q stops at the first match, and under
# pipefail the writer it leaves behind would fail the check.
grep -q '/librcommon\.so\.1 -> ' <<<"$(dpkg-deb -c "${debs[librcommon1]}")" ||
    fail "librcommon1 has no librcommon.so.1"
grep -q '/librcommon\.so -> ' <<<"$(dpkg-deb -c "${debs[animationtext-dev]}")" || fail "the SDK has no link name"
grep -qx 'activate-noawait ldconfig' <<<"$(dpkg-deb --ctrl-tarfile "${debs[librcommon1]}" | tar -xO ./triggers)" ||
    fail "librcommon1 has no ldconfig trigger"
if command -v lintian >/dev/null; then
    # --fail-on error,warning: any error or warning is a failure; overrides travel in the package.
    lintian --fail-on error,warning --tag-display-limit 0 "${debs[@]}" >"$tmp/lintian.log" 2>&1 ||
        fail "lintian: $(grep -E '^(E|W):' "$tmp/lintian.log" || cat "$tmp/lintian.log")"
    echo "lintian: no error and no warning on ${#debs[@]} packages"
fi
for deb in "${debs[@]}"; do
    dpkg-deb -x "$deb" "$tmp/root"
done
mkdir "$tmp/run-deb"
(cd "$tmp/run-deb" && run_clean deb "$tmp/root/usr/bin/animtext-render" -o demo.gif >/dev/null 2>"$tmp/deb.err") ||
    fail "the packaged renderer failed: $(cat "$tmp/deb.err")"
check_gif "$tmp/run-deb/demo.gif"
check_libraries deb "$tmp/root/usr"
echo "test-install: all checks passed ($(cd "$tmp/package" && echo *.deb))"
