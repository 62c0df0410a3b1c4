/*
 * Builds the interface's widgets as trees of scene objects. Nearly all builders end in Group,
 * which adds a child with a RectTransform; an image, text or control is then put on it, and richer
 * widgets are composed of simpler ones. Sizes left at 0 are filled in before the object is made,
 * because several widgets read their finished rectangle to place their children. Controls pass
 * through Touchable last, which enlarges small touch areas and sets the click sound. The order of
 * calls matters, since later children cover earlier ones.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Entrances.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Content {
namespace {

/// The least that a finger needs.
constexpr float TOUCH_TARGET = 48;
/// A modal's cover reaches this far beyond the screen, so that it still fills it while the modal pops in.
constexpr float COVER_OVERHANG = 200;

struct ShowcaseSparkle {
    /// In shares of the showcase, from its middle.
    Vec2 place;
    // In canvas units, so unlike the place it does not grow with the showcase.
    float side;
    /// Opposite signs twinkle in turn.
    float swell;
};

const std::array SHOWCASE_SPARKLES{
    ShowcaseSparkle{{-0.4F, 0.24F}, 26, 0.25F}, ShowcaseSparkle{{-0.44F, -0.26F}, 15, -0.3F},
    ShowcaseSparkle{{0.42F, 0.28F}, 17, -0.3F}, ShowcaseSparkle{{0.41F, -0.22F}, 24, 0.25F}};

struct LogoSparkle {
    /// In shares of the logo's width and height, from its middle.
    Vec2 place;
    /// In shares of the logo's width.
    float side;
    std::string_view sprite;
};

const std::array LOGO_SPARKLES{LogoSparkle{{-0.345F, 0.413F}, 0.057F, "UI/Logo/sparkle"},
                               LogoSparkle{{0.44F, 0.38F}, 0.08F, "UI/Logo/sparkle_gold"},
                               LogoSparkle{{-0.44F, -0.42F}, 0.063F, "UI/Logo/sparkle"}};

// Throws on a missing picture, so a wrong path fails while the canvas is being built and callers
// need no null check.
const Sprite* RequiredSprite(std::string_view path)
{
    const auto* sprite = Resources::Load<Sprite>(path);
    if (!sprite)
        throw std::runtime_error(fmt::format("no picture \"{}\"", path));
    return sprite;
}

/// Gives a placement the usual size wherever it neither stretches nor has a size of its own.
Placement OrSized(Placement placement, Vec2 usual)
{
    // Each axis is judged alone. With a usual size of {240, 76}, Centre(0, 0, 0, 50) becomes 240 x
    // 50. On a stretched axis 0 is a real value, meaning as long as the parent, and has to stay.
    for (const int axis : {0, 1}) {
        if (placement.size[axis] == 0 && placement.anchorMin[axis] == placement.anchorMax[axis])
            placement.size[axis] = usual[axis];
    }
    return placement;
}

Element Touchable(Element element)
{
    // The margin is half of what the shorter side lacks: a 140 x 36 pill lacks 12 and gets 6, and
    // from 48 upwards it is 0. The size must therefore be final by now, and the graphic already
    // added.
    const Vec2 size = element.Get<RectTransform>().Size();
    if (auto* graphic = element->Find<Graphic>())
        graphic->SetTouchMargin(std::max(TOUCH_TARGET - std::min(size.x, size.y), 0.0F) / 2);
    // Set here for every control, so a builder that wants another sound has to call Sound
    // afterwards, as QuietButton does.
    return element.Sound(Theme::CLICK_SOUND);
}

// Turns the element into a toggle once its marks are built. `whileOff` is null where nothing takes
// the mark's place, as in CheckBox; IconToggle passes both of its discs.
Element Switchable(Element element, SceneObject& whileOn, SceneObject* whileOff, const WidgetLook& look = {})
{
    element->Add<Toggle>(look).SetMarks(&whileOn, whileOff);
    return Touchable(element);
}

void AddModalCover(SceneObject& modal)
{
    // Entrances::Pop fades through this group, so it has to exist before the entrance plays.
    modal.Add<CanvasGroup>();
    // Added before any content, which then lies over it. Pop starts at a scale of 0.8: on a canvas
    // 540 wide the cover is 940 wide, and still 752 at that scale.
    Cover(modal, "Cover", Theme::DIM, Stretch(-COVER_OVERHANG));
}

} // namespace

Element CanvasRoot(std::string name, int sortOrder)
{
    SceneObject& root = Scene::Create(std::move(name));
    root.Add<Canvas>(sortOrder);
    root.Add<RectTransform>();
    return Element(root);
}

Element Group(SceneObject& parent, std::string name, const Placement& placement)
{
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>(placement);
    return Element(object);
}

Element Cover(SceneObject& parent, std::string name, Color color, const Placement& placement)
{
    const Element cover = Group(parent, std::move(name), placement);
    // The image is what takes input, so even in Theme::CLEAR it gives CheckBox and ScrollList a
    // touch area over their whole rectangle.
    cover->Add<Image>(nullptr, color);
    return cover;
}

Element Modal(SceneObject& canvas, std::string name)
{
    const Element modal = Group(canvas, std::move(name)).Hidden();
    AddModalCover(modal);
    return modal.PopIn();
}

Element PopupRoot(SceneObject& root)
{
    root.Add<RectTransform>();
    AddModalCover(root);
    // Linear, because Pop applies OutBack to the progress itself; another ease here would bend it
    // twice. It ignores the time scale, so a popup also arrives while the game is paused.
    root.Add<TweenAnimation>(
        Tween{.duration = Entrances::SECONDS, .ease = Ease::Linear, .ignoreTimeScale = true, .apply = Entrances::Pop});
    return Element(root);
}

Element BusyIndicator(SceneObject& canvas)
{
    const Element indicator = Modal(canvas, "Indicator");
    Panel(indicator, "Plate", Centre(0, 0, 132, 138), Theme::VIOLET);
    // A sibling of the plate, added after it to lie on top. At 300 degrees per second a turn takes
    // 1.2 seconds.
    Icon(indicator, "Spinner", Centre(0, 4, 80, 80), "spinner").Spin(300);
    return indicator;
}

Element Plate(SceneObject& parent, std::string name, const Placement& placement, const Theme::Frame& frame, Color tint)
{
    SceneObject& object = Group(parent, std::move(name), placement);
    object.Add<Image>(RequiredSprite(frame.sprite), tint).SetSlice(frame.slice);
    // Wrapped anew because Group's element has no lift. With the frame's own, icons and captions
    // look centred on its face: 3 units up on a BUTTON.
    return Element(object, frame.lift);
}

Element Panel(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    return Plate(parent, std::move(name), placement, Theme::PANEL, tint);
}

Element Well(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    return Plate(parent, std::move(name), placement, Theme::WELL, tint);
}

Element Card(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    return Plate(parent, std::move(name), placement, Theme::CARD, tint);
}

Element Pill(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    return Plate(parent, std::move(name), OrSized(placement, {140, 36}), Theme::PILL, tint);
}

Element Ribbon(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    const Element ribbon = Plate(parent, std::move(name), OrSized(placement, {380, 72}), Theme::RIBBON, tint);
    // Read back because the caller may have left the height out. At 72 the letters get size 31,
    // and the bottom margin of 13.68 raises the text's middle by 6.84, close to the ribbon's lift
    // of 7.
    const float height = ribbon.Get<RectTransform>().Size().y;
    Label(ribbon, "Text", Stretch(38, 0, 38, height * 0.19F), Theme::Heading(std::round(height * 0.43F)));
    return ribbon;
}

Element Picture(SceneObject& parent, std::string name, const Placement& placement, std::string_view sprite)
{
    const Element picture = Group(parent, std::move(name), placement);
    picture->Add<Image>(sprite.empty() ? nullptr : RequiredSprite(sprite)).SetKeepAspect(true);
    // Lets a press on an icon reach the button beneath it. A picture that is to be clicked itself
    // needs TakesInput again.
    return picture.TakesInput(false);
}

Element Logo(SceneObject& parent, const Placement& placement)
{
    const Element logo = Picture(parent, "Logo", OrSized(placement, {464, 174}), "UI/Logo/title");
    const Vec2 size = logo.Get<RectTransform>().Size();
    // At 464 x 174 the second sparkle is centred at (204.16, 66.12) with a side of 37.12. The side
    // follows the width alone, which keeps sparkles square.
    for (const LogoSparkle& sparkle : LOGO_SPARKLES) {
        const Vec2 centre = sparkle.place * size;
        const float side = sparkle.side * size.x;
        Picture(logo, "Sparkle", Centre(centre.x, centre.y, side, side), sparkle.sprite);
    }
    return logo;
}

/// The picture is as high as the tallest screen. A shorter one loses mostly sky.
Element SkyBackdrop(SceneObject& screen)
{
    // The anchor is a tenth of the way up, so a tenth of the surplus is cut off below and the rest
    // above. A screen 1260 high shows it all; one 960 high loses 30 at the bottom and 270 at the
    // top.
    return Picture(screen, "Backdrop", Anchored({0.5F, 0.1F}, {0, 504}, {540, 1260}), "UI/Loading/backdrop");
}

Element Icon(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon)
{
    return Picture(parent, std::move(name), OrSized(placement, {48, 48}), fmt::format("UI/Icon/{}", icon));
}

Element Rays(SceneObject& parent, const Placement& placement, Color tint)
{
    return Picture(parent, "Rays", OrSized(placement, {320, 320}), "UI/Fx/rays").Tint(tint).Spin(18);
}

Element Showcase(SceneObject& parent, std::string name, const Placement& placement, Color tint, Vec2 focus)
{
    const Element well = Well(parent, std::move(name), placement, tint);
    const Vec2 size = well.Get<RectTransform>().Size();
    const Element light = Group(well, "Light", Stretch(3, 5, 3, 0));
    // The rays are a turning square as wide as the whole well, so they would reach out of a low
    // showcase without this clip.
    light->Add<ClipRect>();
    Rays(light, Centre(focus.x, focus.y, size.x, size.x), Theme::WHITE.WithAlpha(0.26F));
    Picture(light, "Glow", Centre(focus.x, focus.y, 240, 240), "UI/Fx/glow").Tint(Theme::Lighter(tint, 0.45F));
    for (const ShowcaseSparkle& sparkle : SHOWCASE_SPARKLES) {
        const Placement spot = Centre(sparkle.place.x * size.x, sparkle.place.y * size.y, sparkle.side, sparkle.side);
        Picture(light, "Sparkle", spot, "UI/Fx/sparkle").Tint(Theme::CREAM).Pulse(sparkle.swell);
    }
    // The well and not the light, so a prize that the caller adds lies over the rays and sparkles.
    return well;
}

Element Label(SceneObject& parent, std::string name, const Placement& placement, const TextStyle& style)
{
    // One line is 1.6 times the letter size: 48 high for size 30.
    const Element label = Group(parent, std::move(name), OrSized(placement, {200, style.size * 1.6F}));
    label->Add<Text>(style);
    return label;
}

Element ColorButton(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    return Clickable(Plate(parent, std::move(name), OrSized(placement, {240, 76}), Theme::BUTTON, tint));
}

Element PrimaryButton(SceneObject& parent, std::string name, const Placement& placement)
{
    return ColorButton(parent, std::move(name), placement, Theme::GO);
}

Element SecondaryButton(SceneObject& parent, std::string name, const Placement& placement)
{
    return ColorButton(parent, std::move(name), placement, Theme::SKY);
}

Element QuietButton(SceneObject& parent, std::string name, const Placement& placement)
{
    // Sized here first, so that ColorButton's larger usual size finds nothing left to fill in.
    return ColorButton(parent, std::move(name), OrSized(placement, {180, 60}), Theme::QUIET).Sound(Theme::BACK_SOUND);
}

Element RoundButton(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon,
                    Color tint)
{
    return Clickable(Plate(parent, std::move(name), OrSized(placement, {64, 64}), Theme::ROUND, tint)).Icon(icon);
}

Element CloseButton(SceneObject& parent, const Placement& placement)
{
    return RoundButton(parent, "Button_Close", OrSized(placement, {60, 60}), "close", Theme::CORAL)
        .Sound(Theme::BACK_SOUND);
}

Element Clickable(Element element, const WidgetLook& look)
{
    // The element needs its image by now, since Touchable puts the touch margin on it.
    element->Add<Button>(look);
    return Touchable(element);
}

Element CheckBox(SceneObject& parent, std::string name, const Placement& placement)
{
    const Element row = Cover(parent, std::move(name), Theme::CLEAR, OrSized(placement, {400, 52}));
    // Spans 2..46 from the row's left edge, which leaves 12 units before the text at 58.
    const Element box = Card(row, "Box", Left(24, 0, 44, 46));
    const Element ticked = Card(box, "Checkmark", Stretch(), Theme::GO);
    Icon(ticked, "Icon", Centre(0, 2, 32, 32), "check");
    Label(row, "Text", Stretch(58, 0, 0, 0), Theme::Body(21)).AlignLeft();
    return Switchable(row, ticked, nullptr, {.squash = false});
}

Element IconToggle(SceneObject& parent, std::string name, const Placement& placement, std::string_view offIcon,
                   std::string_view onIcon)
{
    const Element toggle = Cover(parent, std::move(name), Theme::CLEAR, OrSized(placement, {64, 64}));
    // Both discs fill the same rectangle; the toggle shows the one that fits its state.
    const Element off = Plate(toggle, "Off", Stretch(), Theme::ROUND, Theme::SKY).Icon(offIcon);
    const Element on = Plate(toggle, "On", Stretch(), Theme::ROUND, Theme::STEEL).Icon(onIcon);
    return Switchable(toggle, on, &off.Object());
}

Element ChoiceToggle(SceneObject& parent, std::string name, const Placement& placement, ToggleGroup& group)
{
    const Element card = Card(parent, std::move(name), OrSized(placement, {360, 60}));
    // Added before the text, which would otherwise vanish under the highlight. The tick spans
    // 15..49 from the right edge, clear of the text's margin of 54.
    const Element chosen = Card(card, "Chosen", Stretch(), Theme::SUN);
    Icon(chosen, "Icon", Right(32, 2, 34, 34), "check");
    Label(card, "Text", Stretch(54, 0, 54, 4), Theme::Plain(24));
    Switchable(card, chosen, nullptr).Get<Toggle>().SetGroup(group);
    return card;
}

Element Bar(SceneObject& parent, std::string name, const Placement& placement, Color tint)
{
    const Element bar = Plate(parent, std::move(name), OrSized(placement, {360, 28}), Theme::BAR_TRACK, Theme::NIGHT);
    // The area between track and fill keeps a rim of 4 units: a bar of 360 x 28 has a fill of 352
    // x 20 when full.
    const Element fill = Plate(Group(bar, "Fill Area", Stretch(4)), "Fill", Stretch(), Theme::BAR_FILL, tint);
    bar->Add<Slider>(fill.Get<Image>());
    return bar;
}

Element ScrollList(SceneObject& parent, const Placement& placement, float spacing)
{
    const Element view = Cover(parent, "Scroll View", Theme::CLEAR, placement);
    const Element viewport = Group(view, "Viewport");
    viewport->Add<ClipRect>();
    // Its pivot is at the top, so any height it gets extends downwards from the viewport's upper
    // edge.
    const Element content = Group(viewport, "Content", TopRow(0));
    content->Add<ListLayout>(spacing, spacing);
    view->Add<ScrollView>(content.Get<RectTransform>());
    // Hiding this leaves the view around it in place, still taking input.
    return content;
}

Element WealthPill(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon,
                   std::string textName)
{
    const Element pill = Pill(parent, std::move(name), OrSized(placement, {150, 40}));
    const float height = pill.Get<RectTransform>().Size().y;
    // Everything follows the height. At 40 the text has size 24 and starts at 42, while the icon
    // is 50 wide and spans -9..41: it juts out at the left but stays off the amount.
    Label(pill, std::move(textName), Stretch(height + 2, 0, 12, 2), Theme::Plain(height * 0.6F, Theme::WHITE));
    Icon(pill, "Icon", Left(height * 0.4F, 1, height * 1.25F, height * 1.25F), icon);
    return pill;
}

Element BuyMark(SceneObject& button, const Placement& placement)
{
    // At the default placement its centre is 8 units inside the corner, so a mark of 34 reaches 9
    // beyond both edges.
    return Icon(button, "IconBuyMark", OrSized(placement, {34, 34}), "alert").Hidden().Pulse(0.1F);
}

} // namespace Content
