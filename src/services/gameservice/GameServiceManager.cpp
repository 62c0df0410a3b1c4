/*
 * Creates the Play Games implementation and keeps it as the current game service.
 */
#include "services/gameservice/GameServiceManager.h"

#include "services/gameservice/PlayGameService.h"

// Defined here because `unique_ptr` needs the complete `GameServiceImpl` to delete it.
GameServiceManager::GameServiceManager() = default;
GameServiceManager::~GameServiceManager() = default;

GameServiceManager& GameServiceManager::Instance()
{
    return GameLocal<GameServiceManager>();
}

void GameServiceManager::Initialize(EServiceFlag serviceFlag)
{
    _gameServiceImpl = std::make_unique<GPGS::PlayGameService>();
    _gameServiceImpl->Initialize(serviceFlag);
}
