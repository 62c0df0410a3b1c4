#include "content/scenes/Scenes.h"

#include "run/flow/SceneLoader.h"

namespace Content {

void BuildLoadingScene()
{
    Scene::Create("SceneLoader").Add<SceneLoader>();
}

} // namespace Content
