#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// A widget that does nothing but raise OnClick.
class Button : public Widget {
public:
    explicit Button(const WidgetLook& look = {}) : Widget(look) {}
};

} // namespace Engine
