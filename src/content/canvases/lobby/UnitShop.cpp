/*
 * Builds the lobby's shop as a hidden, clear cover with a sheet over the lower part of the screen.
 * AddUnitShop makes the cover, lets the helpers fill it and returns it still hidden. Sheet, list,
 * ribbon and arrows are siblings that slide in by the same distance, while the pattern pictures
 * and the buy button have entrances of their own. The buy button's look follows its interactable
 * flag.
 */
#include "content/canvases/lobby/LobbyPieces.h"
#include "content/canvases/lobby/ShopCells.h"
#include "content/ui/Motion.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/Enums.h"
#include "screens/shop/WeaponPanelUI.h"

namespace Content {
namespace {

/// The sheet's upper edge, above the screen's middle: the character stands just clear of it on every screen.
constexpr float SHOP_SHEET_TOP = 84;
constexpr float SHOP_SLIDE = 600;

/// From below the screen's lower edge up to a height above its middle.
Placement ShopSheetArea(float side, float top, float bottom)
{
    // With the upper anchor at half the height, an inset of -84 puts the upper edge 84 above the
    // middle on a screen of any height. A negative bottom, such as the sheet's -40, carries the
    // lower edge past the screen's.
    Placement placement = Stretch(side, -top, side, bottom);
    placement.anchorMax.y = 0.5F;
    return placement;
}

void AddAttackPatterns(SceneObject& shop)
{
    const Element patterns = Group(shop, "Type", Centre(-196, SHOP_SHEET_TOP + 120, 117, 135));
    // Scales the whole group, so one tween serves all the pictures. It ignores the time scale and
    // therefore also plays while the game's time stands still.
    patterns->Add<TweenAnimation>(Tween{.id = std::string(WeaponPanelUI::WEAPON_INFO_TWEEN_ID),
                                        .duration = 0.3F,
                                        .delay = 0.15F,
                                        .ease = Ease::OutBack,
                                        .ignoreTimeScale = true,
                                        .apply = Tweens::Scale(Vec3(0), Vec3(1))});
    // The enum's number is both the object's name and the picture's file name, so renumbering
    // ECharacter means renaming the pictures. ECharacter::None has to stay behind the last
    // character, as it ends the loop.
    for (int number = static_cast<int>(ECharacter::Shering); number < static_cast<int>(ECharacter::None); ++number)
        Picture(patterns, std::to_string(number), Stretch(), fmt::format("UI/Pattern/{}", number)).Tilt(4);
}

/// A price tag while the character is for sale, and a quiet tick once it is owned.
void AddCharacterButton(SceneObject& shop)
{
    const Element button =
        PrimaryButton(shop, "Button", Centre(180, SHOP_SHEET_TOP + 86, 164, 62)).Icon("coin").Caption().PopIn(0.15F);
    // The Motion below gives the uninteractable button its own colour, so the button does no
    // greying itself.
    button.Get<Button>().SetLook({.greyOut = false});
    SceneObject& coin = button->Child("Icon");
    // Takes over the coin's placement, so the two share one spot; the Motion keeps exactly one of
    // them active.
    SceneObject& tick = Icon(button, "Tick", coin.Get<RectTransform>().GetPlacement(), "check");
    button->Add<Motion>([button, &coin, &tick](SceneObject& /*self*/, float /*seconds*/) {
        // The flag is all that is read here: making the button uninteractable is what turns the
        // coin into the tick.
        const bool forSale = button.Get<Button>().IsInteractable();
        button.Tint(forSale ? Theme::GO : Theme::STEEL);
        coin.SetActive(forSale);
        tick.SetActive(!forSale);
    });
}

void AddGunSheet(SceneObject& shop)
{
    const Element sheet = Panel(shop, "Bg", ShopSheetArea(8, SHOP_SHEET_TOP, -40));
    Well(sheet, "Well", Stretch(14, 50, 14, 0));
    // A child of the shop, not of the sheet, so it needs its own slide. Its upper edge is at 84 -
    // 52 = 32, and its sides lie 22 - 8 = 14 inside the sheet's, as the well's do.
    SceneObject& list = ScrollList(shop, ShopSheetArea(22, SHOP_SHEET_TOP - 52, 0));
    Resources::Instantiate(GUN_CELL_TEMPLATE, &list);

    constexpr float HEADER_ROW = SHOP_SHEET_TOP - 6;
    const Element name = Ribbon(shop, "TextCharacterName", Centre(0, HEADER_ROW - 2, 340, 72), Theme::ORANGE);
    const Element left = RoundButton(shop, "Button_Left", Centre(-218, HEADER_ROW), "arrow_left", Theme::VIOLET);
    const Element right = RoundButton(shop, "Button_Right", Centre(218, HEADER_ROW), "arrow_right", Theme::VIOLET);
    // The scroll view is fetched by name because ScrollList hands back the inner object that takes
    // the cells, and the frame around it has to move.
    for (const Element& piece : {sheet, Element(shop.Child("Scroll View")), name, left, right})
        piece.SlideIn(0, -SHOP_SLIDE);
}

} // namespace

Element AddUnitShop(SceneObject& canvas)
{
    const Element shop = Cover(canvas, "Panel_Weapon", Theme::CLEAR).Hidden();
    AddAttackPatterns(shop);
    AddGunSheet(shop);
    AddCharacterButton(shop);
    WealthPill(shop, "Wealth", TopLeft(98, 38, 150, 40));
    CloseButton(shop, TopRight(40, 39)).FadeIn();
    return shop;
}

} // namespace Content
