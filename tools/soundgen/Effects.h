#pragma once

#include "Clip.h"

#include <string_view>
#include <vector>

namespace SoundGen {

/// A sound and its key in the effect table, which is also its file's name.
struct Effect {
    std::string_view key;
    Clip clip;
};

/// Every effect of the game, all at the same peak level: the effect table sets their balance.
std::vector<Effect> RenderEffects();

} // namespace SoundGen
