#pragma once

#include <string_view>

namespace Platform {

/// Says why the game cannot go on: in one line on stderr, and where a person may be looking at a display, in a message
/// box as well, since a game started from a desktop menu has no terminal. Returns once the box is closed.
void Refuse(std::string_view sentence);

} // namespace Platform
