#include "content/scenes/Scenes.h"

#include "content/canvases/lobby/LobbyScreen.h"
#include "content/canvases/run/RunCanvas.h"
#include "content/dragons/DragonContent.h"
#include "content/run/RunContent.h"
#include "run/flow/GameController.h"
#include "services/login/GameServiceLogin.h"

namespace Content {

void BuildGameScene()
{
    BuildLobbyScreen();
    BuildRunCamera();
    BuildRunCanvas();
    BuildDragonScreen();

    // Components start in the order in which they are added, and the sign-in needs the controller started.
    Scene::Create("GameController").Add<GameController>();
    Scene::Create("GameServiceLogin").Add<GameServiceLogin>();
}

} // namespace Content
