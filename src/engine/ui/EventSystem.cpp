/*
 * Turns the pointer and the wheel into clicks on widgets and travel in scroll views. A press is
 * traced from the topmost canvas down to one graphic, and from there up the tree to a widget and a
 * scroll view, which are remembered until the release. Moving past the threshold decides for the
 * scroll view and lets go of the widget, so a drag does not end in a click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameLocal.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

// Searches in the reverse of drawing order: later siblings first, children before their parent. A
// child is tried even where the point misses its parent's box, unless a ClipRect cuts it off.
Graphic* TopmostGraphic(const SceneObject& object, const LayoutBox& box, Vec2 point)
{
    if (object.Find<ClipRect>() && !box.Contains(point))
        return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (!(*child)->IsActiveInHierarchy() || (*child)->Find<Canvas>())
            continue;
        if (Graphic* hit = TopmostGraphic(**child, box.Inner(**child), point))
            return hit;
    }
    auto* graphic = object.Find<Graphic>();
    // A graphic that takes no input lets the point through to whatever lies beneath it.
    const bool takesIt =
        graphic && graphic->IsEnabled() && graphic->TakesInput() && box.Contains(point, graphic->TouchMargin());
    return takesIt ? graphic : nullptr;
}

template <class T>
T* OwnerOf(const Graphic* graphic)
{
    return graphic ? graphic->Object().FindInParents<T>() : nullptr;
}

} // namespace

EventSystem* EventSystem::Current()
{
    return GameLocal<Ref<EventSystem>>();
}

Graphic* EventSystem::Raycast(Vec2 point)
{
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point))
        return nullptr;
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas) {
        const SceneObject& root = (*canvas)->Object();
        if (Graphic* hit = TopmostGraphic(root, LayoutBox::OnScreen(root), point))
            return hit;
    }
    return nullptr;
}

Widget* EventSystem::WidgetAt(Vec2 point)
{
    return OwnerOf<Widget>(Raycast(point));
}

Widget* EventSystem::LastPressed()
{
    return Current() ? Current()->_lastPressed.Get() : nullptr;
}

Vec2 EventSystem::ScreenCentre(const SceneObject& object)
{
    return LayoutBox::OnScreen(object).Project(Vec2(0));
}

// Also true if the object's centre is off the screen or nothing there takes input, since the ray
// then reaches nothing.
bool EventSystem::IsCovered(const SceneObject& object)
{
    const Graphic* hit = Raycast(ScreenCentre(object));
    const SceneObject* reached = hit ? &hit->Object() : nullptr;
    while (reached && reached != &object)
        reached = reached->Parent();
    return !reached;
}

void EventSystem::OnEnable()
{
    GameLocal<Ref<EventSystem>>() = this;
}

void EventSystem::OnDisable()
{
    LetGoOfWidget();
    // Another system may have been enabled since and taken the place; it must keep it.
    if (Current() == this)
        GameLocal<Ref<EventSystem>>() = nullptr;
}

void EventSystem::OnInput()
{
    if (Input::WheelTravel() != Vec2(0))
        Wheel(Input::PointerPosition(), Input::WheelTravel());
    if (Input::PointerPressed())
        Press(Input::PointerPosition());
    else if (Input::PointerHeld())
        Move(Input::PointerPosition());
    else if (Input::PointerReleased())
        Release(Input::PointerPosition());
}

void EventSystem::Press(Vec2 point)
{
    const Graphic* hit = Raycast(point);
    _origin = point;
    _dragging = false;

    _lastPressed = OwnerOf<Widget>(hit);
    // A widget that does not react is still recorded as the last pressed, but it is never held and
    // so gets no click.
    if (_lastPressed && _lastPressed->Reacts()) {
        _held = _lastPressed;
        _held->SetHeld(true);
    }

    _scrollView = OwnerOf<ScrollView>(hit);
    // A press halts a view that is still coasting.
    if (_scrollView)
        _scrollView->Stop();
}

void EventSystem::Move(Vec2 point)
{
    if (!_scrollView || !_scrollView->IsActive())
        return;
    if (!_dragging && glm::distance(point, _origin) > static_cast<float>(_pixelDragThreshold)) {
        LetGoOfWidget();
        _dragging = true;
        // Counts from here, so that the content does not jump by the threshold. With a threshold
        // of 10 and 2 pixels per unit, a pointer going from y = 100 to 112 starts the drag at 0;
        // at 120 it stands at (120 - 112) / 2 = 4 units. Drag gets this total, not the last step.
        _origin = point;
        _scrollView->BeginDrag();
    }
    if (_dragging)
        _scrollView->Drag((point.y - _origin.y) / Screen::PixelsPerUnit());
}

void EventSystem::Release(Vec2 point)
{
    // A flick can pass the threshold and end within one frame.
    if (!_dragging)
        Move(point);
    if (ScrollView* scrollView = std::exchange(_scrollView, nullptr); scrollView && scrollView->IsActive())
        scrollView->Coast();

    // Kept aside because LetGoOfWidget empties _held. The click comes last, when neither the
    // widget nor the view is held any more.
    Widget* widget = _held;
    LetGoOfWidget();
    // Asked again, as the widget may have stopped reacting while held; the pointer must also still
    // be over it.
    if (widget && widget->Reacts() && WidgetAt(point) == widget)
        widget->Click();
}

void EventSystem::Wheel(Vec2 point, Vec2 notches)
{
    ScrollView* scrollView = OwnerOf<ScrollView>(Raycast(point));
    // The wheel must not pull at a view that is being dragged. _dragging outlasts the release, but
    // _scrollView is empty by then, so the wheel works again.
    const bool held = _dragging && scrollView == _scrollView;
    if (scrollView && scrollView->IsActive() && !held)
        scrollView->Wheel(notches.y);
}

void EventSystem::LetGoOfWidget()
{
    if (Widget* widget = std::exchange(_held, nullptr))
        widget->SetHeld(false);
}

} // namespace Engine
