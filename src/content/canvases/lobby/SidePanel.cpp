/*
 * Builds the canvas beneath the lobby's, with the gun's values and a row of three shop buttons.
 * The canvas is seen through an eye of its own, and a tween on that eye carries the whole panel
 * out of sight. In the last column a countdown stands in until there is a dragon; DragonTimer is
 * given its two texts, and a motion follows the touch hint to aim a hand at the dragon.
 * BuildLobbyScreen finds several of these objects by name.
 */
#include "content/canvases/lobby/LobbyPieces.h"
#include "content/ui/Motion.h"
#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonObject.h"
#include "dragons/pets/DragonTimer.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/TagAndLayerInfo.h"
#include "screens/lobby/PerspectiveUI.h"

namespace Content {
namespace {

constexpr float SHOP_BUTTON_ROW = 190;
constexpr float SHOP_BUTTON_PITCH = 170;
/// Enough to take everything below the edge of the tallest screen.
constexpr float OUT_OF_SIGHT = 950;

// Columns run from -1 to 1 around the middle. A pitch of 170 leaves 10 pixels between buttons 160
// wide.
Placement ShopButtonPlace(float column)
{
    return Bottom(column * SHOP_BUTTON_PITCH, SHOP_BUTTON_ROW, 160, 100);
}

void AddGunValue(SceneObject& info, const std::string& stat, std::string_view icon, float x)
{
    const Placement place = Centre(x, 0, 245, 54);
    const Element plate = Card(info, "Bg_" + stat, place, Theme::NIGHT);
    Label(plate, "Text", Right(52, 2, 78, 40), Theme::Plain(27, Theme::SUN)).AlignRight();
    Icon(plate, "Icon", Left(28, 5, 50, 50), icon);

    // The titles are not children of the plate but a group beside it, in the same place and added
    // later, so that they lie on it.
    const Element title = Group(info, "Bg_Title_" + stat, place);
    Label(title, "Shooting", Left(102, 13, 92, 20), Theme::Plain(13, Theme::STEEL)).AlignLeft();
    Label(title, stat, Left(102, -4, 92, 28), Theme::Plain(19, Theme::WHITE)).AlignLeft();
}

void AddShopButton(SceneObject& panel, std::string name, float column, Color tint, std::string_view icon,
                   std::string_view textKey)
{
    const Element button = ColorButton(panel, std::move(name), ShopButtonPlace(column), tint);
    Icon(button, "Icon", Top(0, 32, 60, 60), icon);
    Label(button, "Text", Bottom(0, 27, 140, 34), Theme::Heading(22)).Localised(textKey);
    BuyMark(button);
    // It is only ever locked for a moment, while a panel opens.
    button.Get<Button>().SetLook({.greyOut = false});
}

/// It is the sleeping dragon that must be tapped, not the hint: while that shows, a hand points the dragon out.
void AddPointingHand(SceneObject& timer, const SceneObject& touchHint)
{
    Placement fingertip = Centre(0, 0, 60, 60);
    // This point of the picture is what the position below refers to, so the fingertip and not the
    // picture's middle lands on the dragon.
    fingertip.pivot = {0.4F, 0.92F};
    const Element hand = Icon(timer, "Hand", fingertip, "hand").Tilt(24).Pulse(0.12F);
    // The motion stands on the timer and not on the hand, which it switches off itself: a hidden
    // hand could not bring itself back.
    timer.Add<Motion>([hand, &touchHint](SceneObject& /*self*/, float /*seconds*/) {
        const DragonObject* dragon = DragonManager::Instance().FirstValidDragon();
        const Camera* camera = Camera::Main();
        // The hand is active only if both pointers are set, so the check that follows also guards
        // their use.
        hand->SetActive(touchHint.IsActiveSelf() && dragon && camera);
        if (hand->IsActiveSelf()) {
            // The viewport runs from 0 to 1, while the hand is placed from the middle of the
            // canvas. On a canvas 540 wide, 0.75 becomes 135 to the right; a dragon out of view at
            // 1.2 is clamped to 1 and gives 270, the edge.
            const Vec2 viewport = camera->WorldToViewportPoint(dragon->Object().Position());
            hand.Get<RectTransform>().SetAnchoredPosition((glm::clamp(viewport, 0.0F, 1.0F) - 0.5F) * Canvas::Size());
        }
    });
}

/// Keeps the dragon button's place until the first dragon is owned, and shows how long that one still sleeps.
void AddDragonCountdown(SceneObject& panel)
{
    const Element slot = Card(panel, "Dragon_Placeholder", ShopButtonPlace(1), Theme::NIGHT);
    Icon(slot, "Icon", Top(0, 30, 52, 52), "dragon").Tint(Theme::STEEL);
    Icon(slot, "Clock", Top(28, 40, 30, 30), "clock");

    // Kept apart from the placeholder because the lobby fades "BgTime" outside the main view,
    // while the placeholder stays with the buttons.
    const Element timer = Group(panel, "BgTime");
    const Element lines = Group(timer, "Lines", ShopButtonPlace(1));
    const Placement line = Bottom(0, 27, 146, 44);
    // Both texts share one place, so only one of them should show at a time; the hint starts
    // hidden.
    const Element remainTime = Label(lines, "Text_Remain", line, Theme::Plain(16, Theme::WHITE)).Wrap();
    const Element touchHint = Label(lines, "Text_Touch", line, Theme::Plain(16, Theme::SUN)).Wrap().Hidden();
    timer->Add<DragonTimer>(
        DragonTimer::Wiring{.remainTimeText = remainTime.Get<Text>(), .touchText = touchHint.Get<Text>()});
    AddPointingHand(timer, touchHint);
}

/// Darkens the grass, so that the buttons stand out from it.
void AddFootShade(SceneObject& panel)
{
    constexpr Color DEEP_GRASS = Color::FromHex(0x0B5C4E).WithAlpha(0.85F);
    const Element shade = Cover(panel, "Shade", DEEP_GRASS, Bottom(0, 150, Canvas::Size().x, 300));
    // The tint fades to clear at the image's foot, and the half turn brings that end to the top,
    // leaving the dark end at the screen's edge. Touches go through to what lies behind.
    shade.TakesInput(false).Tilt(180).Get<Image>().SetFootTint(Theme::CLEAR);
}

/// The panel leaves the screen because the eye that sees it rises.
void AddSlidingEye(const Element& canvas)
{
    SceneObject& eye = canvas->AddChild("Camera_Ch_Info");
    // The ease is OutCubic turned round, so the move starts slowly: at half the time the eye has
    // risen by an eighth, about 119 of 950. PerspectiveUI's id is what the tween is found by.
    eye.Add<TweenAnimation>(Tween{.id = std::string(PerspectiveUI::PERSPECTIVE_MAIN_UI_MOVE_ID),
                                  .duration = 0.35F,
                                  .ease = [](float progress) { return 1 - Ease::OutCubic(1 - progress); },
                                  .ignoreTimeScale = true,
                                  .apply = Tweens::Move(Vec3(0), UP * OUT_OF_SIGHT)});
    canvas.Get<Canvas>().SetEye(eye);
}

} // namespace

Element BuildSidePanel()
{
    const Element canvas =
        CanvasRoot("PerspectiveMainUI", Theme::SIDE_PANEL_ORDER).Tag(TagAndLayerInfo::PerspectiveMainUITag);
    AddSlidingEye(canvas);

    const Element panel = Group(canvas, "Panel");
    // Added first, so that the values and the buttons lie over the shade.
    AddFootShade(panel);
    const Element info = Group(panel, "Bg_Info", Bottom(0, 277, 500, 54));
    AddGunValue(info, "Power", "power", -127.5F);
    // Plates 245 wide, centred 127.5 to either side, leave a gap of 10 and fill the group's 500
    // exactly.
    AddGunValue(info, "Speed", "speed", 127.5F);

    AddShopButton(panel, "Button_Unit", -1, Theme::ORANGE, "gun", "Lobby_Shop");
    AddShopButton(panel, "Button_Upgrade", 0, Theme::SKY, "upgrade", "Lobby_Upgrade");
    AddDragonCountdown(panel);
    // Takes the same column as the placeholder and comes after it, so it covers the placeholder
    // when shown.
    AddShopButton(panel, "Button_Dragon", 1, Theme::VIOLET, "dragon", "Lobby_Dragons");
    return canvas;
}

} // namespace Content
