#pragma once

#include <csignal>

// Ctrl-C (SIGINT) or SIGTERM during a render: the handler only notes the request, and the player
// stops at the next frame so that the output can be dropped cleanly instead of left half-written.
class Interruption
{
public:
    /// Installs the handlers.
    static void Watch();
    static bool Requested();
    /// The flag the handlers set, for renderers that look at it during long work.
    static const volatile std::sig_atomic_t *Flag();
    /// The exit status of an interrupted run: 128 plus the signal's number.
    static int ExitStatus();
};
