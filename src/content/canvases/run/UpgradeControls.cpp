/*
 * Lays out the power and speed cards in two arrangements. Both public functions walk the same
 * table and build a face, a title, a level and a price button for each entry. They differ in where
 * the titles go, and the second also adds a value to each card. Object names are put together from
 * the entry's stat, so changing a stat changes the names by which the labels and buttons can be
 * found.
 */
#include "content/canvases/run/UpgradeControls.h"

#include "content/ui/Widgets.h"

namespace Content {
namespace {

constexpr float UPGRADE_CARD_WIDTH = 214;
// (440 - 214) / 2 = 113 from the centre: the outer edges meet the area's at 220, and a gap of 12
// stays between the cards.
constexpr float UPGRADE_CARD_X = (UPGRADE_CONTROLS_WIDTH - UPGRADE_CARD_WIDTH) / 2;
/// The middles of a card's rows, from its top.
constexpr float TITLE_ROW = 42;
constexpr float LEVEL_ROW = 98;
constexpr float PRICE_ROW = 156;

struct UpgradeCard {
    /// As it appears in the names of the objects.
    std::string stat;
    // The object name of the small caption, told apart by number because both captions share
    // "Panel_Info". AddUpgradeControlsWithValues doesn't use it, as each caption has its own group
    // there.
    std::string shootingLabel;
    // Views, not copies: literals are fine here, but a string made at run time would have to
    // outlive the table.
    std::string_view titleKey;
    std::string_view icon;
    Color tint;
    float x;
};

// One card for each entry, left and right by the sign of x. A third would need more room than
// UPGRADE_CONTROLS_WIDTH gives.
const std::array UPGRADE_CARDS{
    UpgradeCard{"Power", "Shooting1", "FEATURED_TEXT_POWER", "power", Color::FromHex(0xFFDCCF), -UPGRADE_CARD_X},
    UpgradeCard{"Speed", "Shooting2", "FEATURED_TEXT_SPEED", "speed", Theme::ICE, UPGRADE_CARD_X}};

Placement ControlsArea(float top)
{
    // Top wants the middle, hence half the height: a `top` of 108 gives 208, and the area reaches
    // from 108 to 308.
    return Top(0, top + UPGRADE_CONTROLS_HEIGHT / 2, UPGRADE_CONTROLS_WIDTH, UPGRADE_CONTROLS_HEIGHT);
}

void AddCardFace(SceneObject& info, const UpgradeCard& card)
{
    const Element face =
        Card(info, "Card_" + card.stat, Centre(card.x, 0, UPGRADE_CARD_WIDTH, UPGRADE_CONTROLS_HEIGHT), card.tint);
    Icon(face, "Icon", TopLeft(40, TITLE_ROW, 58, 58), card.icon);
    Well(face, "Well", Top(0, LEVEL_ROW, 190, 38), Theme::NIGHT);
}

// The rows count from the parent's upper edge, so the parent has to be a group placed by
// ControlsArea.
void AddCardTitle(SceneObject& parent, const UpgradeCard& card, std::string shootingLabel)
{
    Label(parent, std::move(shootingLabel), Top(card.x + 32, TITLE_ROW - 15, 130, 26), Theme::Plain(16, Theme::NIGHT))
        .AlignLeft()
        .Localised("FEATURED_TEXT_SHOOTING");
    Label(parent, card.stat, Top(card.x + 32, TITLE_ROW + 10, 130, 38), Theme::Plain(26))
        .AlignLeft()
        .Localised(card.titleKey);
}

void AddUpgradeButton(SceneObject& sheet, const UpgradeCard& card, float top)
{
    // Hangs on the sheet itself and not in the controls' area, so `top` has to be added to the
    // row.
    const Element button = PrimaryButton(sheet, "Button_Upgrade_" + card.stat, Top(card.x, top + PRICE_ROW, 190, 62))
                               .Sound(Theme::BUY_SOUND);
    const Element cost = Group(button, "Upgrade_Cost", Stretch(0, 0, 0, 6));
    Icon(cost, "Coin", Left(32, 0, 38, 38), "coin");
    Label(cost, "Cost_Text", Stretch(54, 0, 14, 0), Theme::Heading(27));
}

} // namespace

void AddUpgradeControls(SceneObject& sheet, float top)
{
    const Element info = Group(sheet, "Panel_Info", ControlsArea(top));
    for (const UpgradeCard& card : UPGRADE_CARDS) {
        AddCardFace(info, card);
        AddCardTitle(info, card, card.shootingLabel);
        Label(info, "Text_Level_" + card.stat, Top(card.x, LEVEL_ROW + 1, 170, 36), Theme::Plain(22, Theme::WHITE));
        AddUpgradeButton(sheet, card, top);
    }
}

void AddUpgradeControlsWithValues(SceneObject& sheet, float top)
{
    const Element info = Group(sheet, "Panel_Info", ControlsArea(top));
    // A sibling with the sheet's own placement, so that offsets from the top mean the same in
    // both. The sheet must therefore have its parent and its final placement before this call.
    const Element values = Group(*sheet.Parent(), "Bg_Info", sheet.Get<RectTransform>().GetPlacement());
    for (const UpgradeCard& card : UPGRADE_CARDS) {
        AddCardFace(info, card);
        AddCardTitle(Group(values, "Bg_Title_" + card.stat, ControlsArea(top)), card, "Shooting");
        // Narrower than in AddUpgradeControls, to share the row with the value: this label ends 14
        // right of the card's middle, and the value starts at 50 - 34 = 16.
        Label(info, "Text_Level_" + card.stat, Top(card.x - 35, LEVEL_ROW + 1, 98, 36), Theme::Plain(19, Theme::WHITE))
            .AlignLeft();
        const Element value = Group(values, "Bg_" + card.stat, Top(card.x + 50, top + LEVEL_ROW + 1, 68, 36));
        Label(value, "Text", Stretch(), Theme::Plain(22, Theme::SUN)).AlignRight();
        AddUpgradeButton(sheet, card, top);
    }
}

} // namespace Content
