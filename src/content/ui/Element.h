#pragma once

#include "content/ui/Theme.h"

#include <functional>

namespace Content {

/// An object of a canvas while it is being built. It passes for its SceneObject, and its calls can be chained:
/// `PrimaryButton(panel, "Button_Continue", Centre(0, 0)).Icon("video").Caption().Pulse()`.
class Element {
public:
    /// `lift` is how far above the middle an icon or caption looks centred.
    explicit Element(SceneObject& object, float lift = 0) : _object(&object), _lift(lift) {}

    operator SceneObject&() const { return *_object; }
    SceneObject& Object() const { return *_object; }
    SceneObject* operator->() const { return _object; }

    template <class T>
    T& Get() const
    {
        return _object->Get<T>();
    }

    Element Hidden() const;
    Element Tag(std::string_view tag) const;
    /// Turns it anticlockwise.
    Element Tilt(float degrees) const;

    /// The colour of its own image or text.
    Element Tint(Color color) const;
    /// Frames and covers take input; pictures, icons and labels do not.
    Element TakesInput(bool takesInput = true) const;

    /// Adds the child "Icon" from "UI/Icon": in the middle, or at the left when there is a caption too.
    Element Icon(std::string_view icon) const;
    /// Adds the child "Text", in outlined letters that suit the element's height unless `size` is given.
    Element Caption(std::string_view text = {}, float size = 0) const;

    /// These change the first text on or below the element.
    Element Says(std::string_view text) const;
    /// Keeps it in the current language by itself; for fixed captions that no code fills. Not for the loading scene.
    Element Localised(std::string_view key) const;
    Element AlignLeft() const;
    Element AlignRight() const;
    Element Wrap() const;

    /// For buttons and toggles. The action outlasts RemoveAllListeners.
    Element OnClick(std::function<void()> action) const;
    /// Replaces the click's sound, Theme::CLICK_SOUND.
    Element Sound(std::string_view key) const;
    /// The back key clicks this button.
    Element BackKey() const;

    /// Entrances: played each time the element is shown, at any time scale.
    Element PopIn(float delay = 0) const;
    Element FadeIn(float delay = 0) const;
    /// Arrives from that far away.
    Element SlideIn(float x, float y) const;

    /// Loops: they run only while the element is shown.
    Element Pulse(float swell = 0.04F) const;
    Element Bob(float height = 5) const;
    /// Clockwise.
    Element Spin(float degreesPerSecond) const;

private:
    void ArrangeIconAndCaption() const;

    SceneObject* _object;
    float _lift;
};

} // namespace Content
