/*
 * Registers the builders of the unit shop's two kinds of cell, for guns and for offers. Both start
 * from the same frame and take their places from the same helpers, so pictures, texts and tags
 * line up in a mixed list. What depends on a cell's state is built in advance, mostly hidden, and
 * layered by order of creation; the component that goes with the cell is added last, when its
 * children exist.
 */
#include "content/canvases/lobby/ShopCells.h"

#include "content/canvases/lobby/LobbyScreen.h"
#include "content/ui/Widgets.h"
#include "screens/shop/CharacterSelectUI.h"
#include "screens/shop/WeaponPanelUI.h"
#include "screens/shop/WeaponSelectUI.h"

namespace Content {
namespace {

constexpr float CELL_HEIGHT = 104;
/// Where a cell's texts begin, right of its picture.
constexpr float CELL_TEXT_LEFT = 146;
constexpr float CELL_TEXT_WIDTH = 196;

Placement CellPicturePlace()
{
    return Left(73, 2, 126, 80);
}

/// The right end of a cell, which says what a touch does.
Placement CellTagPlace()
{
    return Right(70, 2, 120, 54);
}

// Here x is the text's left edge, counted from where the texts begin, but TopLeft wants the
// middle, hence half the width. For x 26 and width 92 the middle is at 146 + 26 + 46 = 218. The y
// is already the middle.
Placement CellTextPlace(float x, float y, float width, float height)
{
    return TopLeft(CELL_TEXT_LEFT + x + width / 2, y, width, height);
}

Element AddCellFrame(SceneObject& root, Color tint, Color pictureTint)
{
    // The root needs its rectangle before the children are placed inside it.
    root.Add<RectTransform>(TopRow(CELL_HEIGHT, 8));
    Card(root, "Bg", Stretch(), tint);
    Well(root, "Well", CellPicturePlace(), pictureTint);
    // A disabled cell keeps its colours; AddCellLock supplies the dark cover instead.
    return Clickable(Element(root), {.greyOut = false});
}

void AddPriceTag(SceneObject& cell)
{
    const Element tag = Plate(cell, "Coin_Box", CellTagPlace(), Theme::BUTTON, Theme::GO);
    Icon(tag, "Icon", Left(23, 3, 30, 30), "coin");
    Label(tag, "Text", Stretch(38, 0, 8, 6), Theme::Heading(22));
}

void AddCellLock(SceneObject& cell)
{
    // The cover and the lock are siblings, so each has to be shown and hidden on its own.
    Plate(cell, "Black", Stretch(), Theme::ROUNDED, Theme::INK.WithAlpha(0.42F)).Hidden();
    Icon(cell, "WeaponLock", Left(122, -22, 46, 46), "lock").Hidden();
}

void AddGunStat(SceneObject& cell, std::string label, std::string value, std::string_view icon, float y)
{
    // The icon's name is made from `label` first, because the next line moves the string away.
    // Both strings name objects; they are not captions.
    Icon(cell, label + "_Icon", CellTextPlace(0, y, 22, 22), icon);
    Label(cell, std::move(label), CellTextPlace(26, y, 92, 24), Theme::Plain(15, Theme::NIGHT)).AlignLeft();
    Label(cell, std::move(value), CellTextPlace(120, y, CELL_TEXT_WIDTH - 124, 26), Theme::Plain(18)).AlignRight();
}

void AddGunBadge(SceneObject& cell, std::string name, std::string_view icon, Color tint)
{
    // Every badge takes this same corner, so two shown at once would overlap.
    const Element badge = Pill(cell, std::move(name), TopLeft(52, 14, 88, 28), tint).Tilt(6).Hidden();
    Icon(badge, "Icon", Left(8, 1, 32, 32), icon);
    Label(badge, "Text", Stretch(25, 0, 8, 2), Theme::Plain(14, Theme::INK));
}

void AddEquippedMark(SceneObject& cell)
{
    const Element mark = Plate(cell, "Select_Box", Stretch(-4), Theme::SELECT, Theme::SUN).Hidden();
    Placement tagPlace = CellTagPlace();
    // The mark reaches 4 pixels beyond the cell on each side, and the tag is placed from the
    // mark's right edge. Moving it 4 to the left brings it back exactly over the tag beneath.
    tagPlace.position.x -= 4;
    Plate(mark, "Tag", tagPlace, Theme::BUTTON, Theme::SUN).Caption({}, 20);
}

void BuildGunCell(SceneObject& root)
{
    const Element cell = AddCellFrame(root, Theme::WHITE, Theme::ICE);
    Picture(cell, "Gun", Left(73, 2, 128, 104), {});
    Label(cell, "GunName", CellTextPlace(0, 25, CELL_TEXT_WIDTH, 32), Theme::Plain(22)).AlignLeft();
    AddGunStat(cell, "Attack_Damage_Info", "Number1", "power", 53);
    AddGunStat(cell, "Attack_Speed_Info", "Number2", "speed", 77);

    // The price and the equipped mark each cover this.
    Plate(cell, "Equip_Box", CellTagPlace(), Theme::BUTTON, Theme::SKY).Caption({}, 20).Localised("Shop_Equip");
    AddPriceTag(cell);
    AddEquippedMark(cell);
    // The lock's cover darkens all that was added before it. The badges come afterwards and stay
    // bright on a locked gun.
    AddCellLock(cell);
    AddGunBadge(cell, "Easy", "easy", Theme::ICE);
    AddGunBadge(cell, "Risk", "risk", Theme::SUN);
    root.Add<WeaponSelectUI>();
}

void BuildOfferCell(SceneObject& root)
{
    const Element cell = AddCellFrame(root, Theme::VIOLET, Theme::NIGHT);
    Rays(cell, Left(73, 2, 84, 84));
    Icon(cell, "Hero", Left(73, 2, 64, 64), "person");
    Label(cell, "GunName", CellTextPlace(0, 50, CELL_TEXT_WIDTH, 76), Theme::Heading(28)).AlignLeft().Wrap();
    AddPriceTag(cell);
    // Lies over the price in the same place, so showing it is enough to replace the price.
    Plate(cell, "Complete", CellTagPlace(), Theme::BUTTON, Theme::STEEL).Caption({}, 20).Hidden();
    AddCellLock(cell);
    root.Add<CharacterSelectUI>();
}

} // namespace

void RegisterLobbyScreenTemplates()
{
    Resources::RegisterTemplate(std::string(GUN_CELL_TEMPLATE), BuildGunCell);
    Resources::RegisterTemplate(std::string(WeaponPanelUI::OFFER_CELL_TEMPLATE), BuildOfferCell);
}

} // namespace Content
