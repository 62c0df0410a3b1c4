/*
 * Completes the host with the game's own settings and services, and registers content and services
 * before the first scene is loaded.
 */
#include "app/wiring/Game.h"

#include "content/Content.h"
#include "run/flow/SceneLoader.h"

Game::Game(const std::string& dataFolder, Host host)
    : _dataFolder(dataFolder), _settings(_dataFolder), _runtime(Completed(std::move(host))),
      _services(_dataFolder.Path())
{
}

void Game::Start()
{
    Content::Register();
    _services.Install();
    Resources::LoadScene(SceneLoader::LOADING_SCENE);
}

Host Game::Completed(Host host)
{
    host.settings = &_settings;
    // Not to be called while the runtime is being constructed: _services is declared after
    // _runtime and does not exist yet.
    host.reachability = [this] { return _services.Reachability(); };
    return host;
}
