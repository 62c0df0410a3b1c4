/*
 * Keeps the game's one Host as a game local, starting with default values.
 */
#include "engine/core/Host.h"

#include "engine/core/GameLocal.h"

namespace Engine {

Host& CurrentHost()
{
    return GameLocal<Host>();
}

} // namespace Engine
