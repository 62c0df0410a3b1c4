#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutBox.h"

namespace Engine {
namespace {

/// The share of a drag beyond an end that the content follows.
constexpr float SCROLL_GIVE = 0.35F;
/// How much of the velocity is this frame's, which evens out an unsteady finger.
constexpr float VELOCITY_BLEND = 0.4F;
/// Rates of decay, per second.
constexpr float COAST_DRAG = 3;
constexpr float OVERSHOOT_DRAG = 30;
constexpr float SPRING_RATE = 14;
/// Canvas units for a notch of the wheel: half a row of the usual list.
constexpr float WHEEL_NOTCH = 56;
/// Below these the content counts as at rest.
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_OVERSHOOT = 0.5F;

} // namespace

void ScrollView::SetOffset(float offset)
{
    Stop();
    MoveTo(offset - Overshoot(offset));
}

float ScrollView::MaxOffset() const
{
    return std::max(_content->Size().y - ViewportHeight(), 0.0F);
}

void ScrollView::ScrollIntoView(const SceneObject& object)
{
    if (!IsEnabled())
        return;
    const LayoutBox viewport = LayoutBox::Around(_content->Object());
    const LayoutBox box = LayoutBox::OnCanvas(object);
    const Rect extent = LayoutBox{glm::inverse(viewport.transform) * box.transform, box.size}.Extent();
    const float edge = viewport.size.y / 2;
    SetOffset(Offset() + std::max(-edge - extent.min.y, 0.0F) - std::max(extent.max.y - edge, 0.0F));
}

/// The content may have shrunk while the view was away.
void ScrollView::OnEnable()
{
    Coast();
}

void ScrollView::OnDisable()
{
    if (Object().IsActiveInHierarchy())
        SetOffset(Offset());
    Stop();
}

void ScrollView::Stop()
{
    StopAllRoutines();
    _velocity = 0;
}

void ScrollView::BeginDrag()
{
    const float overshoot = Overshoot(Offset());
    _dragStartOffset = Offset() - overshoot + overshoot / SCROLL_GIVE;
}

void ScrollView::Drag(float travel)
{
    const float wanted = _dragStartOffset + travel;
    const float offset = wanted - Overshoot(wanted) * (1 - SCROLL_GIVE);
    if (Time::UnscaledDelta() > 0)
        _velocity = Lerp(_velocity, (offset - Offset()) / Time::UnscaledDelta(), VELOCITY_BLEND);
    MoveTo(offset);
}

void ScrollView::Wheel(float notches)
{
    SetOffset(Offset() - notches * WHEEL_NOTCH);
}

void ScrollView::Coast()
{
    StopAllRoutines();
    StartRoutine(RunCoast());
}

Routine ScrollView::RunCoast()
{
    float offset = Offset();
    do {
        co_await NextFrame();
        const bool movedByCode = Offset() != offset;
        if (movedByCode) {
            offset = Offset();
            break;
        }
        const float delta = Time::UnscaledDelta();
        const float overshoot = Overshoot(offset);
        _velocity *= std::exp(-(overshoot == 0 ? COAST_DRAG : OVERSHOOT_DRAG) * delta);
        offset += _velocity * delta - overshoot * (1 - std::exp(-SPRING_RATE * delta));
        MoveTo(offset);
    } while (std::abs(_velocity) > RESTING_SPEED || std::abs(Overshoot(offset)) > RESTING_OVERSHOOT);

    _velocity = 0;
    MoveTo(offset - Overshoot(offset));
}

void ScrollView::MoveTo(float offset)
{
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

float ScrollView::ViewportHeight() const
{
    return LayoutBox::Around(_content->Object()).size.y;
}

float ScrollView::Overshoot(float offset) const
{
    return offset - std::clamp(offset, 0.0F, MaxOffset());
}

} // namespace Engine
