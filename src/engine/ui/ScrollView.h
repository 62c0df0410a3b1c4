#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Scrolls a content rectangle up and down inside its parent, the viewport, which carries a ClipRect. The content hangs
/// from the viewport's top, so that an anchored position of zero is its start. The view takes over any press on it
/// that passes the drag threshold, coasts after a flick and springs back from beyond its ends. The mouse wheel moves it
/// too, but never beyond its ends.
/// Disable the component to stop it scrolling.
class ScrollView : public Component {
public:
    explicit ScrollView(RectTransform& content) : _content(content) {}

    RectTransform& Content() const { return *_content; }

    /// Canvas units from the start. Setting it, or the content's position, ends any coasting.
    float Offset() const { return _content->AnchoredPosition().y; }
    void SetOffset(float offset);
    float MaxOffset() const;

    /// Jumps, no further than it must, to where all of `object` shows. A disabled view stays where it is.
    void ScrollIntoView(const SceneObject& object);

private:
    friend class EventSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Stop();
    void BeginDrag();
    /// `travel` is how far the pointer has risen since the drag began, in canvas units.
    void Drag(float travel);
    /// `notches` of the wheel, positive away from the user, go back towards the start.
    void Wheel(float notches);
    void Coast();
    Routine RunCoast();
    void MoveTo(float offset);
    float ViewportHeight() const;
    /// How far the offset lies beyond the nearer end; negative before the start.
    float Overshoot(float offset) const;

    Ref<RectTransform> _content;
    float _dragStartOffset = 0;
    /// Canvas units a second.
    float _velocity = 0;
};

} // namespace Engine
