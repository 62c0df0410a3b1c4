/*
 * Keeps one set of hooks per game, unset until start-up assigns them.
 */
#include "foundation/GameHooks.h"

#include "engine/core/GameLocal.h"

GameHooks& GameHooks::Instance()
{
    return Engine::GameLocal<GameHooks>();
}
