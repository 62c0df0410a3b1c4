/*
 * Gives the engine a builder for every template and for both scenes. Game::Start calls this before
 * it loads the loading scene, which has to be registered under the same SceneLoader constant by
 * then.
 */
#include "content/Content.h"

#include "content/canvases/lobby/LobbyScreen.h"
#include "content/canvases/popups/PopupTemplates.h"
#include "content/dragons/DragonContent.h"
#include "content/guns/Guns.h"
#include "content/lobby/LobbyTemplates.h"
#include "content/run/RunContent.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServiceTemplates.h"
#include "run/flow/SceneLoader.h"

namespace Content {

void Register()
{
    RegisterPopupTemplates();
    RegisterLobbyScreenTemplates();
    RegisterRunTemplates();
    RegisterGunTemplates();
    RegisterDragonTemplates();
    RegisterLobbyTemplates();
    RegisterServiceTemplates();
    Resources::RegisterScene(SceneLoader::LOADING_SCENE, BuildLoadingScene);
    Resources::RegisterScene(SceneLoader::GAME_SCENE, BuildGameScene);
}

} // namespace Content
