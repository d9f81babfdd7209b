#!/usr/bin/env bash
# The player's service unit as systemd reads it: systemd-analyze verify on an instance of it, the
# installed player's path swapped for the build's (verify checks that ExecStart runs). Any line it
# prints (an unknown key, a bad value) fails the test, as those are only warnings to systemd.
#   verify-service-unit.sh UNIT PLAYER
set -euo pipefail
unit=$1 player=$2
if ! command -v systemd-analyze >/dev/null; then
    echo "SKIP: systemd-analyze is not installed"
    exit 77
fi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/animtext-unit.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
grep -q '^ExecStart=/.*/animtext-play ' "$unit" || { echo "no ExecStart of animtext-play in $unit" >&2; exit 1; }
sed "s|^ExecStart=/[^ ]*/animtext-play |ExecStart=$player |" "$unit" >"$tmp/animtext-play@.service"
# --man=no: the manual page is not installed where the build runs.
out=$(systemd-analyze verify --man=no "$tmp/animtext-play@shop.service" 2>&1) || {
    echo "$out" >&2
    exit 1
}
if [[ -n "$out" ]]; then
    echo "$out" >&2
    exit 1
fi
for key in Type=notify WatchdogSec=10s Restart=on-failure DynamicUser=yes ProtectSystem=strict \
    NoNewPrivileges=yes 'StateDirectory=animationtext/%i' 'CacheDirectory=animationtext/%i'; do
    grep -qx "$key" "$unit" || { echo "the unit lacks $key" >&2; exit 1; }
done
echo "verified $(basename "$unit")"
