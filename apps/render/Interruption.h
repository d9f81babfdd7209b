#pragma once

// Ctrl-C (SIGINT) or SIGTERM during a render: the handler only notes the request, and the player
// stops at the next frame so that the output can be dropped cleanly instead of left half-written.
class Interruption
{
public:
    /// Installs the handlers.
    static void Watch();
    static bool Requested();
    /// The exit status of an interrupted run: 128 plus the signal's number.
    static int ExitStatus();
};
