#include "content/ui/Entrances.h"

#include "engine/animation/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Entrances {

void Fade(SceneObject& object, float progress)
{
    object.Get<CanvasGroup>().SetOpacity(progress);
}

/// Is solid early, since layers show through each other while they fade.
void Pop(SceneObject& object, float progress)
{
    constexpr float START_SCALE = 0.8F;
    Fade(object, progress * 3);
    object.SetLocalScale(Vec3(glm::mix(START_SCALE, 1.0F, Ease::OutBack(progress))));
}

} // namespace Content::Entrances
