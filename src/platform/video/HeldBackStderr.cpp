/*
 * Points the stderr descriptor at a temporary file and later back again, which also catches
 * libraries that write to the descriptor directly. Release and the destructor both end in Restore;
 * only Release has the file copied out.
 */
#include "platform/video/HeldBackStderr.h"

#include <unistd.h>

#include <array>
#include <utility>

namespace Platform {
namespace {

/// Copies `from`, from its start, to `to`; a stderr that is closed or full gets what it takes.
void CopyAll(int from, int to)
{
    std::array<char, 4096> buffer{};
    ::lseek(from, 0, SEEK_SET);
    for (ssize_t length = 0; (length = ::read(from, buffer.data(), buffer.size())) > 0;) {
        if (::write(to, buffer.data(), static_cast<std::size_t>(length)) != length)
            return;
    }
}

} // namespace

HeldBackStderr::HeldBackStderr() : _held(std::tmpfile())
{
    // Text buffered earlier must leave before the switch, or it would be held back too.
    static_cast<void>(std::fflush(stderr));
    _stderr = _held ? ::dup(STDERR_FILENO) : -1;
    if (_stderr < 0 || ::dup2(::fileno(_held), STDERR_FILENO) < 0)
        Restore(false);
}

HeldBackStderr::~HeldBackStderr()
{
    Restore(false);
}

void HeldBackStderr::Release()
{
    Restore(true);
}

void HeldBackStderr::Restore(bool passOn)
{
    static_cast<void>(std::fflush(stderr));
    // Already -1 after Release, so the destructor restores nothing twice.
    if (_stderr >= 0) {
        ::dup2(_stderr, STDERR_FILENO);
        ::close(_stderr);
        _stderr = -1;
        if (passOn)
            CopyAll(::fileno(_held), STDERR_FILENO);
    }
    if (_held)
        static_cast<void>(std::fclose(std::exchange(_held, nullptr)));
}

} // namespace Platform
