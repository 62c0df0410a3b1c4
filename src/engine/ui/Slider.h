#pragma once

#include "engine/ui/Image.h"

namespace Engine {

/// A bar that shows a value of 0..1 by filling an image.
class Slider : public Component {
public:
    explicit Slider(Image& fill) : _fill(fill) {}

    float Value() const { return _fill->Fill(); }
    void SetValue(float value) { _fill->SetFill(value); }

private:
    Ref<Image> _fill;
};

} // namespace Engine
