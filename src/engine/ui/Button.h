#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Raises an event when the pointer is pressed and released on it.
class Button : public Widget {
public:
    explicit Button(const WidgetLook& look = {}) : Widget(look) {}

    Event<> OnClick;

private:
    void Click() override { OnClick.Invoke(); }
};

} // namespace Engine
