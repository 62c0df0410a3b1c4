/*
 * On waking, hands the object's Text and the stored key to the scene loader's text manager.
 */
#include "content/ui/LocalisedLabel.h"

#include "engine/ui/Text.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/SceneLoader.h"

namespace Content {

void LocalisedLabel::Awake()
{
    SceneLoader::Instance().GameTextInSceneLoader->Localise(Object().Get<Text>(), _key);
}

} // namespace Content
