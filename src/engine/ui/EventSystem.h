#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Graphic;
class ScrollView;
class Widget;

/// Hands the pointer to the widgets, first in every frame and at any time scale. The topmost graphic under the pointer
/// takes a press, so covers block what lies beneath. The scene has one, on the object "EventSystem".
/// Points are screen pixels from the bottom left.
class EventSystem : public Component {
public:
    /// The active one, if any.
    static EventSystem* Current();

    /// How far a press must travel before a scroll view takes it over.
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    /// The topmost graphic that takes input at the point; null over free space.
    static Graphic* Raycast(Vec2 point);
    /// The widget that would take a press at the point, whether or not it would react.
    static Widget* WidgetAt(Vec2 point);
    /// The widget that took the last press, whether or not it reacted; null when that press met none.
    static Widget* LastPressed();

    /// The centre of the rectangle of an object on a canvas.
    static Vec2 ScreenCentre(const SceneObject& object);
    /// A press at the object's centre would not reach it: something lies above it, or it is cut off or off screen.
    static bool IsCovered(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInput() override;

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// The wheel goes to the scroll view under the pointer, unless a finger holds that one.
    void Wheel(Vec2 point, Vec2 notches);
    void LetGoOfWidget();

    int _pixelDragThreshold = 10;
    Ref<Widget> _lastPressed;
    /// The widget that a release would click.
    Ref<Widget> _held;
    Ref<ScrollView> _scrollView;
    bool _dragging = false;
    /// Where the press began, and then where the drag did.
    Vec2 _origin{0};
};

} // namespace Engine
