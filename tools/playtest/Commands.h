#pragma once

#include "playtest/Driver.h"

namespace Playtest {

struct Answer {
    bool ok;
    /// One line of JSON.
    std::string text;
};

/// Carries out one line of the command language described in docs/playtest.md. A command that cannot be carried out
/// is answered; a failure of the game itself is thrown.
Answer Execute(Driver& driver, std::string_view line);

std::string FailureLine(std::string_view error);

} // namespace Playtest
