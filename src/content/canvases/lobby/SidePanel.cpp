#include "content/canvases/lobby/LobbyPieces.h"
#include "dragons/pets/DragonTimer.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/TagAndLayerInfo.h"
#include "screens/lobby/PerspectiveUI.h"

namespace Content {
namespace {

constexpr float SHOP_BUTTON_ROW = 190;
constexpr float SHOP_BUTTON_PITCH = 170;
/// Enough to take everything below the edge of the tallest screen.
constexpr float OUT_OF_SIGHT = 950;

Placement ShopButtonPlace(float column)
{
    return Bottom(column * SHOP_BUTTON_PITCH, SHOP_BUTTON_ROW, 160, 100);
}

void AddGunValue(SceneObject& info, const std::string& stat, std::string_view icon, float x)
{
    const Placement place = Centre(x, 0, 240, 54);
    const Element plate = Card(info, "Bg_" + stat, place, Theme::NIGHT);
    Label(plate, "Text", Right(52, 2, 78, 40), Theme::Plain(27, Theme::SUN)).AlignRight();
    Icon(plate, "Icon", Left(28, 5, 50, 50), icon);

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
}

/// Keeps the dragon button's place until the first dragon is owned.
void AddEmptyDragonSlot(SceneObject& panel)
{
    const Element slot = Plate(panel, "DragonSlot", ShopButtonPlace(1), Theme::BUTTON, Theme::STEEL);
    Icon(slot, "Icon", Top(0, 32, 60, 60), "dragon").Tint(Theme::INK.WithAlpha(0.45F));
    Icon(slot, "Lock", Bottom(0, 30, 36, 36), "lock");
}

/// A speech bubble above the sleeping dragon, which must stay free to be tapped.
void AddDragonCountdown(SceneObject& panel)
{
    const Element bubble =
        Plate(panel, "BgTime", Centre(-150, 150, 190, 66), Theme::BUBBLE, Theme::WHITE).TakesInput(false).Bob(3);
    const Placement inside = Stretch(12, 2, 12, 16);
    bubble->Add<DragonTimer>(DragonTimer::Wiring{
        .remainTimeText = Label(bubble, "Text_Remain", inside, Theme::Plain(18)).Wrap().Get<Text>(),
        .touchText = Label(bubble, "Text_Touch", inside, Theme::Plain(18, Theme::CORAL)).Wrap().Hidden().Get<Text>()});
}

/// The panel leaves the screen because the eye that sees it rises.
void AddSlidingEye(const Element& canvas)
{
    SceneObject& eye = canvas->AddChild("Camera_Ch_Info");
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
    const Element info = Group(panel, "Bg_Info", Bottom(0, 277, 500, 54));
    AddGunValue(info, "Power", "power", -127);
    AddGunValue(info, "Speed", "speed", 127);

    AddShopButton(panel, "Button_Unit", -1, Theme::ORANGE, "gun", "Lobby_Shop");
    AddShopButton(panel, "Button_Upgrade", 0, Theme::SKY, "upgrade", "Lobby_Upgrade");
    AddEmptyDragonSlot(panel);
    AddShopButton(panel, "Button_Dragon", 1, Theme::VIOLET, "dragon", "Lobby_Dragons");
    AddDragonCountdown(panel);
    return canvas;
}

} // namespace Content
