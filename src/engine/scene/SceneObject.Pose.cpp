/*
 * Stores each pose relative to the parent and derives the world matrix on demand. The setters end
 * in `MarkMoved`, which marks the subtree stale, and the next `WorldMatrix` call rebuilds what it
 * needs. World setters first convert their argument into the parent's space.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

SceneObject& SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    MarkMoved();
    return *this;
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const
{
    // Multiplies axis by axis without regard to rotation, so for a rotated child under an uneven
    // scale it is an approximation.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(_parent ? Vec3(glm::affineInverse(_parent->WorldMatrix()) * Vec4(position, 1)) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::Translate(Vec3 offset)
{
    // An offset is a direction, not a point, so the 3x3 part leaves the parent's position out.
    SetLocalPosition(_localPosition + (_parent ? glm::inverse(glm::mat3(_parent->WorldMatrix())) * offset : offset));
}

Mat4 SceneObject::LocalMatrix() const
{
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    return {Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0), Vec4(axes[2] * _localScale.z, 0),
            Vec4(_localPosition, 1)};
}

/// The descendants of a stale object are always stale too, so the walk can stop at one.
void SceneObject::MarkMoved()
{
    if (std::exchange(_worldMatrixStale, true))
        return;
    for (SceneObject* child : _children)
        child->MarkMoved();
}

void SceneObject::RefreshWorldMatrix() const
{
    // The parent's `WorldMatrix` refreshes stale ancestors first, so a fresh object never has a
    // stale parent.
    _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldMatrixStale = false;
}

} // namespace Engine
