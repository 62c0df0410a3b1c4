/*
 * Carries out the chained calls with which screens style, label and animate a scene object. The
 * calls act at once on the wrapped object and return the element, so order can matter: text calls
 * need a text among the children, and a tint needs a graphic. Icon and caption may come in either
 * order, since each call lays out both again. Animations are `Motion` components that set a pose
 * from the seconds passed.
 */
#include "content/ui/Element.h"

#include "content/ui/Entrances.h"
#include "content/ui/LocalisedLabel.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/buttons/BackButtonActionListenler.h"
#include "screens/buttons/ButtonSoundHelper.h"

namespace Content {
namespace {

/// Shares of an element's height.
constexpr float ICON_SHARE = 0.62F;
// A caption without a size of its own gets this share, rounded: a height of 80 gives 34.
constexpr float CAPTION_SHARE = 0.42F;
constexpr float CAPTION_MARGIN_SHARE = 0.2F;

constexpr float PULSE_SECONDS = 1.1F;
constexpr float BOB_SECONDS = 2.2F;

float HeightOf(const SceneObject& object)
{
    return object.Get<RectTransform>().Size().y;
}

// Swings between -1 and 1 and starts at 0, so a pulse or bob begins from the resting pose.
float WaveAt(float seconds, float period)
{
    return std::sin(2 * PI * seconds / period);
}

void AddEntrance(SceneObject& object, float delay, std::function<void(SceneObject&, float)> pose)
{
    // One group is enough for an object, so a second entrance shares the first one's.
    if (!object.Find<CanvasGroup>())
        object.Add<CanvasGroup>();
    const auto timed = [delay, pose = std::move(pose)](SceneObject& self, float seconds) {
        // Progress stays 0 during the delay and then rises to 1. The end is tested separately
        // because the division could round to just under 1 and leave the pose unfinished.
        pose(self, seconds >= delay + Entrances::SECONDS ? 1 : Clamp01((seconds - delay) / Entrances::SECONDS));
    };
    // Lasts exactly until the moment at which the pose above is given its final 1.
    object.Add<Motion>(timed, delay + Entrances::SECONDS);
}

template <class Change>
void Restyle(const SceneObject& object, Change change)
{
    // Changes a copy of the style and sets it again, so the font size, colour and earlier changes
    // are kept.
    auto& text = object.GetInChildren<Text>();
    TextStyle style = text.Style();
    change(style);
    text.SetStyle(style);
}

} // namespace

Element Element::Hidden() const
{
    _object->SetActive(false);
    return *this;
}

Element Element::Tag(std::string_view tag) const
{
    _object->SetTag(tag);
    return *this;
}

Element Element::Tilt(float degrees) const
{
    _object->SetLocalRotation(AngleAxis(degrees, FORWARD));
    return *this;
}

Element Element::Tint(Color color) const
{
    Get<Graphic>().SetColor(color);
    return *this;
}

Element Element::TakesInput(bool takesInput) const
{
    Get<Graphic>().SetTakesInput(takesInput);
    return *this;
}

Element Element::Icon(std::string_view icon) const
{
    // Centred as if it stood alone; the call below moves it to the left if there is a caption too.
    const float side = HeightOf(*this) * ICON_SHARE;
    Content::Icon(*this, "Icon", Centre(0, _lift, side, side), icon);
    ArrangeIconAndCaption();
    return *this;
}

Element Element::Caption(std::string_view text, float size) const
{
    // A size of 0 or less means that the element's height decides.
    const TextStyle style = Theme::Heading(size > 0 ? size : std::round(HeightOf(*this) * CAPTION_SHARE));
    Label(*this, "Text", Stretch(), style).Says(text);
    ArrangeIconAndCaption();
    return *this;
}

void Element::ArrangeIconAndCaption() const
{
    // Without a caption there is nothing to share the space with, and an icon stays in the centre.
    const SceneObject* caption = _object->FindChild("Text");
    if (!caption)
        return;
    const float margin = HeightOf(*this) * CAPTION_MARGIN_SHARE;
    float left = margin;
    if (const SceneObject* icon = _object->FindChild("Icon")) {
        // With a height of 100 the margin is 20 and the icon 62 wide, so its middle lies at 51 and
        // the caption begins at 20 + 62 + 5 = 87.
        const float side = HeightOf(*icon);
        icon->Get<RectTransform>().SetPlacement(Left(margin + side / 2, _lift, side, side));
        left += side + margin / 4;
    }
    // A lower inset of twice the lift raises the caption's middle by the lift itself, level with
    // the icon.
    caption->Get<RectTransform>().SetPlacement(Stretch(left, 0, margin, 2 * _lift));
}

Element Element::Says(std::string_view text) const
{
    _object->GetInChildren<Text>().SetText(text);
    return *this;
}

Element Element::Localised(std::string_view key) const
{
    // The label goes on the object that holds the text, which may be a child of this element.
    _object->GetInChildren<Text>().Object().Add<LocalisedLabel>(key);
    return *this;
}

Element Element::AlignLeft() const
{
    Restyle(*this, [](TextStyle& style) { style.align = EAlign::Left; });
    return *this;
}

Element Element::AlignRight() const
{
    Restyle(*this, [](TextStyle& style) { style.align = EAlign::Right; });
    return *this;
}

Element Element::Wrap() const
{
    Restyle(*this, [](TextStyle& style) { style.wrap = true; });
    return *this;
}

Element Element::OnClick(std::function<void()> action) const
{
    Get<Widget>().OnClick.Bind(std::move(action));
    return *this;
}

Element Element::Sound(std::string_view key) const
{
    // Reuses a helper that is already there, so a later call replaces the key instead of adding a
    // second sound.
    auto* helper = _object->Find<ButtonSoundHelper>();
    (helper ? *helper : _object->Add<ButtonSoundHelper>()).ButtonSoundKey = key;
    return *this;
}

Element Element::BackKey() const
{
    _object->Add<BackButtonActionListenler>();
    return *this;
}

Element Element::PopIn(float delay) const
{
    AddEntrance(*this, delay, Entrances::Pop);
    return *this;
}

Element Element::FadeIn(float delay) const
{
    AddEntrance(*this, delay, Entrances::Fade);
    return *this;
}

Element Element::SlideIn(float x, float y) const
{
    // `x` and `y` are the offset at the start. It shrinks to zero, so the element ends in its own
    // place: (0, -56) comes up from 56 below.
    AddEntrance(*this, 0, [from = Vec3(x, y, 0)](SceneObject& object, float progress) {
        object.SetLocalPosition(from * (1 - Ease::OutCubic(progress)));
    });
    return *this;
}

Element Element::Pulse(float swell) const
{
    _object->Add<Motion>([swell](SceneObject& object, float seconds) {
        // The scale is set outright, not multiplied: a swell of 0.08 moves it between 0.92 and
        // 1.08 whatever it was before.
        object.SetLocalScale(Vec3(1 + swell * WaveAt(seconds, PULSE_SECONDS)));
    });
    return *this;
}

Element Element::Bob(float height) const
{
    _object->Add<Motion>([height](SceneObject& object, float seconds) {
        // Sets the whole local position, as `SlideIn` does, so the two would overwrite each other
        // on one element. Put them on a parent and its child instead.
        object.SetLocalPosition(UP * height * WaveAt(seconds, BOB_SECONDS));
    });
    return *this;
}

Element Element::Spin(float degreesPerSecond) const
{
    _object->Add<Motion>([degreesPerSecond](SceneObject& object, float seconds) {
        // The angle follows from the total time, so the speed does not depend on the frame rate. A
        // positive speed turns the opposite way from a positive `Tilt`, and the tilt itself is
        // overwritten.
        object.SetLocalRotation(AngleAxis(-degreesPerSecond * seconds, FORWARD));
    });
    return *this;
}

} // namespace Content
