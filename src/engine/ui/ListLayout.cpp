#include "engine/ui/ListLayout.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

float ListLayout::Height() const
{
    return std::max(DepthOf(Object()) - _spacing, _padding) + _padding;
}

/// Anything that is not a child lies below them all.
float ListLayout::DepthOf(const SceneObject& child) const
{
    float depth = _padding;
    for (const SceneObject* sibling : Object().Children()) {
        if (sibling == &child)
            break;
        if (const auto* rectangle = sibling->IsActiveSelf() ? sibling->Find<RectTransform>() : nullptr)
            depth += rectangle->GetPlacement().size.y + _spacing;
    }
    return depth;
}

} // namespace Engine
