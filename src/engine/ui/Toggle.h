#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class ToggleGroup;

/// A switch that a click turns on and off.
class Toggle : public Widget {
public:
    explicit Toggle(const WidgetLook& look = {}) : Widget(look) {}

    /// Raised on every change, whether the player or the code made it.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    /// The objects that are active while the toggle is on, and while it is off. Either may be null.
    void SetMarks(SceneObject* whileOn, SceneObject* whileOff = nullptr);
    void SetGroup(ToggleGroup& group);

private:
    void Click() override;
    void ShowMarks() const;

    bool _isOn = false;
    Ref<SceneObject> _whileOn;
    Ref<SceneObject> _whileOff;
    Ref<ToggleGroup> _group;
};

} // namespace Engine
