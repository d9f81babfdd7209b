#!/bin/sh
# Runs a suite in network and process namespaces of its own when it can (as root, with util-linux's
# unshare): whatever the suite sends stays inside, and every daemon it starts ends with it, since
# the kernel stops all processes of a process namespace when its first one exits. Elsewhere the
# suite runs as it is and skips what needs the namespace.
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null 2>&1 && unshare -n -p -f true 2>/dev/null; then
    exec unshare -n -p -f --kill-child env ANIMATION_STREAM_NAMESPACE=1 "$@"
fi
exec "$@"
