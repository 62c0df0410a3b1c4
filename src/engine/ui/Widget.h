#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// How a widget shows its state. Neither changes where it takes input.
struct WidgetLook {
    /// Squashes while it is held and springs back.
    bool squash = true;
    /// Turns grey, with everything on it, while it is not interactable.
    bool greyOut = true;
};

/// Something that is clicked. It takes the presses on every graphic on or below its object that has no nearer widget.
/// One that is not interactable, or whose component is disabled, still swallows them but does not react.
class Widget : public Component {
public:
    /// Raised when the pointer is pressed and released on the widget.
    Event<> OnClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool Reacts() const { return _interactable && IsActive(); }

    void SetLook(const WidgetLook& look) { _look = look; }
    bool IsGreyed() const { return _look.greyOut && !_interactable; }
    /// The scale at which it is drawn just now.
    Vec2 Squash() const;

protected:
    explicit Widget(const WidgetLook& look) : _look(look) {}

private:
    friend class EventSystem;

    virtual void Click() { OnClick.Invoke(); }
    void SetHeld(bool held);

    WidgetLook _look;
    bool _interactable = true;
    bool _held = false;
    double _heldChangeTime = -UNLIMITED;
};

} // namespace Engine
