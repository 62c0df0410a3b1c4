#include "playtest/Bot.h"

namespace Playtest {

Vec2 Bot::Steer() { return _finger; }

} // namespace Playtest
