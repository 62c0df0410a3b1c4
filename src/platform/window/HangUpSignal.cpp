/*
 * Swaps the process's SIGHUP handler for one that sets a flag, which HasCome reads, and puts the
 * old handler back at the end.
 */
#include "platform/window/HangUpSignal.h"

#include <csignal>

namespace Platform {
namespace {

volatile std::sig_atomic_t hasHungUp = 0;

void NoteHangUp(int /*signal*/)
{
    hasHungUp = 1;
}

} // namespace

HangUpSignal::HangUpSignal()
{
    struct sigaction noting {};
    noting.sa_handler = NoteHangUp;
    sigemptyset(&noting.sa_mask);
    // Lets an interrupted system call resume where it can, rather than fail.
    noting.sa_flags = SA_RESTART;
    if (sigaction(SIGHUP, nullptr, &_previous) == 0 && _previous.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &noting, nullptr);
}

HangUpSignal::~HangUpSignal()
{
    sigaction(SIGHUP, &_previous, nullptr);
}

bool HangUpSignal::HasCome()
{
    return hasHungUp != 0;
}

} // namespace Platform
