#!/usr/bin/env bash
# Runs the test command where nothing installed or configured by hand can help it: in a new Debian 12
# root made with debootstrap (minbase), which gets its packages only through scripts/install-deps.sh,
# from a fresh clone of the committed HEAD, with an empty HOME (so an empty ccache), none of the
# caller's environment variables and none of this machine's fonts, packages or settings.
#   scripts/fresh-check.sh                 CI=true bash .ci/run in the new root
#   scripts/fresh-check.sh -- COMMAND...   COMMAND instead, run in the clone (to narrow a fault down)
#   FRESH_CHECK_KEEP=1 scripts/fresh-check.sh ...   keep the root afterwards and print where it is
# The root goes to a new directory under FRESH_CHECK_DIR (default /var/tmp), removed at the end.
# The mirror is the one this machine's own apt sources name. Needs root (debootstrap, chroot) and
# about 4 GB of disk; the run's own time is printed at the end. Uncommitted changes are not part of
# the clone: commit first.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "fresh-check: $*" >&2; exit 1; }

[[ $(id -u) -eq 0 ]] || fail "run as root: debootstrap and chroot need it"
command=(env CI=true bash .ci/run)
if [[ "${1:-}" == "--" ]]; then
    shift
    [[ $# -gt 0 ]] || fail "a command after --"
    command=("$@")
elif [[ $# -gt 0 ]]; then
    fail "usage: scripts/fresh-check.sh [-- COMMAND...]"
fi

if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
        fail "cannot install debootstrap"
fi

# The first Debian archive this machine's apt sources name, in the one-line or the deb822 format.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [[ -f "$file" ]]; then sources+=("$file"); fi
done
[[ ${#sources[@]} -gt 0 ]] || fail "no apt sources on this machine"
mirror=$(awk '/^deb / && $0 !~ /security/ { for (i = 2; i <= NF; ++i) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }
         /^URIs:/ && $2 !~ /security/ { print $2; exit }' "${sources[@]}")
[[ -n "$mirror" ]] || fail "no Debian archive in this machine's apt sources"

work=$(mktemp -d "${FRESH_CHECK_DIR:-/var/tmp}/fresh-check.XXXXXX")
root=$work/root
run=""
cleanup() {
    # A run that is stopped takes everything it started with it before its root goes.
    if [[ -n "$run" ]] && kill -0 "$run" 2>/dev/null; then
        kill -TERM -- "-$run" 2>/dev/null || true
        wait "$run" 2>/dev/null || true
    fi
    if [[ "${FRESH_CHECK_KEEP:-0}" == 1 ]]; then
        echo "fresh-check: the root stays in $root"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "fresh-check: debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed (log above)"; }
# The machine's own sources (updates and security as well), and its name resolution to reach them.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list /etc/apt/sources.list.d "$root/etc/apt/" 2>/dev/null || true
cp /etc/resolv.conf "$root/etc/resolv.conf"

git clone -q "$repo" "$root/src"
mkdir -p "$root/home/fresh"

echo "fresh-check: running ${command[*]} in $root/src"
start=$(date +%s)
status=0
# A mount namespace of its own: the mounts end with the run, whatever way it ends. The run is a
# process group of its own, so that stopping this script stops all of it.
setsid unshare --mount --propagation private -- bash -c '
    set -e
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i HOME=/home/fresh TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /src && exec \"\$@\"" fresh-check "$@"
' fresh-check "$root" "${command[@]}" &
run=$!
wait "$run" || status=$?
run=""
seconds=$(($(date +%s) - start))
echo "fresh-check: ${command[*]} exited $status after $((seconds / 60)) min $((seconds % 60)) s"
exit $status
