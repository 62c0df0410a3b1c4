/*
 * Draws one sprite in the blended pass: Enqueue gives the queue a bounding sphere, and Draw gives
 * the view the sprite's two half axes.
 */
#include "engine/render/Billboard.h"

#include "engine/render/pipeline/RenderQueue.h"

namespace Engine {

void Billboard::Enqueue(const CameraView& view, RenderQueue& queue)
{
    // Half the diagonal covers any roll: 3 by 4 at scale 1 gives 2.5.
    const float radius = glm::length(_size) / 2 * LargestScale(Object().WorldMatrix());
    queue.Add(view, *this, EPass::Blended, {Object().Position(), radius});
}

void Billboard::Draw(CameraView& view, int /*piece*/)
{
    Vec3 right = Object().WorldMatrix()[0];
    Vec3 up = Object().WorldMatrix()[1];
    if (_facing == EFacing::Camera) {
        // Takes the direction from the view but keeps the object's scale.
        right = view.right * glm::length(right);
        up = view.up * glm::length(up);
    }
    const float cosine = std::cos(glm::radians(roll));
    const float sine = std::sin(glm::radians(roll));
    view.AddSprite(_material, {}, Object().Position(), (right * cosine + up * sine) * (_size.x / 2),
                   (up * cosine - right * sine) * (_size.y / 2));
}

} // namespace Engine
