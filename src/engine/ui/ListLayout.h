#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Stacks the active children of its object from the top down, each as high as its own placement says and placed
/// across by it. The object's rectangle grows downwards to hold them.
class ListLayout : public Component {
public:
    /// `padding` is kept clear above the first child and below the last.
    explicit ListLayout(float spacing, float padding = 0) : _spacing(spacing), _padding(padding) {}

    float Height() const;
    /// The distance from the list's top edge down to the child's.
    float DepthOf(const SceneObject& child) const;

private:
    float _spacing;
    float _padding;
};

} // namespace Engine
