#include "Interruption.h"

#include <csignal>

namespace {

// What a signal handler may touch: one flag of this type.
volatile std::sig_atomic_t received = 0;

extern "C" void Note(int signal)
{
    received = signal;
}

} // namespace

void Interruption::Watch()
{
    std::signal(SIGINT, Note);
    std::signal(SIGTERM, Note);
}

bool Interruption::Requested()
{
    return received != 0;
}

const volatile std::sig_atomic_t *Interruption::Flag()
{
    return &received;
}

int Interruption::ExitStatus()
{
    return 128 + int(received);
}
