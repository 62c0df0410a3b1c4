/*
 * Hides the object at once and leaves a delayed call to show it, which checks first that the
 * object is still there.
 */
#include "run/behaviours/DelayActive.h"

#include "engine/animation/Tweens.h"

void DelayActive::Awake()
{
    Object().SetActive(false);
    Tweens::DelayedCall(_delay, [object = Ref<SceneObject>(Object())] {
        if (object)
            object->SetActive(true);
    });
}
