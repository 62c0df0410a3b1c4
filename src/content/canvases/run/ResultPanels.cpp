/*
 * Builds the two result screens of a run from shared pieces: a dark modal, a score sheet, a bonus
 * button, a row of exits and a promotion. Each screen makes its modal first and the sheet on it
 * second, since all later pieces are placed on one or the other. The normal result adds the
 * upgrade controls, the extra result a stage for the fruits. Places on the sheet and on the panel
 * count from different middles, so moving a piece between them means converting its offset.
 */
#include "content/canvases/run/ResultPanels.h"

#include "content/canvases/run/UpgradeControls.h"
#include "content/services/CrossPromotion.h"
#include "content/ui/Widgets.h"

namespace Content {
namespace {

constexpr float SHEET_WIDTH = 492;
constexpr float SHEET_HEIGHT = 530;
// The sheet reaches from 135 - 265 = -130 up to 400. The exit row's upper edge is at -192 + 46 =
// -146, which leaves a gap of 16.
constexpr float SHEET_Y = 135;
/// The row of buttons under the sheet, from the middle of the screen.
constexpr float EXIT_ROW_Y = -192;
// The outer buttons are 104 wide, so their outer edges are at 194 + 52 = 246, half of SHEET_WIDTH.
// Change the two together.
constexpr float EXIT_SIDE_X = 194;
constexpr float EXIT_HEIGHT = 92;

/// Darker than other modals: the run is over, and its score and ship would only clutter the result.
Element ResultModal(SceneObject& canvas, std::string name)
{
    const Element panel = Modal(canvas, std::move(name));
    panel->Get<Image>("Cover").SetColor(Theme::NIGHT.WithAlpha(0.94F));
    panel->Get<Image>("Cover").SetFootTint(Theme::STEEL);
    return panel;
}

/// "Bg", with its heading and the run's score on a stage of that height.
Element AddScoreSheet(SceneObject& panel, Color ribbon, float stageHeight)
{
    const Element sheet = Panel(panel, "Bg", Centre(0, SHEET_Y, SHEET_WIDTH, SHEET_HEIGHT));
    // Adding half the height keeps the stage's upper edge 52 below the sheet's, whatever its
    // height: 148 has its middle at 126 and ends at 200.
    Showcase(sheet, "ScoreStage", Top(0, 52 + stageHeight / 2, 440, stageHeight), Theme::VIOLET, {0, -8});
    Plate(sheet, "Ribbon", Top(0, 6, 380, 76), Theme::RIBBON, ribbon);
    Label(sheet, "ResultText", Top(0, -1, 300, 60), Theme::Heading(34));
    Label(sheet, "PointText", Top(0, 80, 400, 34), Theme::Plain(21, Theme::ICE));
    Label(sheet, "Text_Add", Top(0, 130, 400, 88), Theme::Gold(64)).PopIn(0.15F);
    return sheet;
}

Element AddBonusButton(SceneObject& sheet, float y)
{
    // Returned without a face, because one result gives it an icon and a caption and the other a
    // group of its own.
    return ColorButton(sheet, "Buttonx2", Top(0, y, 190, 64), Theme::ORANGE).Pulse();
}

void AddHomeButton(SceneObject& parent, float y)
{
    // `y` counts from the middle of the given parent, which is the sheet in one result and the
    // panel in the other.
    SecondaryButton(parent, "Button_OK", Centre(-EXIT_SIDE_X, y, 104, EXIT_HEIGHT))
        .Icon("home")
        .Sound(Theme::BACK_SOUND);
}

Element AddReplayButton(SceneObject& panel)
{
    return PrimaryButton(panel, "Button_Replay", Centre(0, EXIT_ROW_Y, 256, EXIT_HEIGHT));
}

void AddShopExit(SceneObject& panel, std::string_view icon)
{
    BuyMark(ColorButton(panel, "Button_Result_Unit", Centre(EXIT_SIDE_X, EXIT_ROW_Y, 104, EXIT_HEIGHT), Theme::SUN)
                .Icon(icon));
}

void AddPromotion(SceneObject& panel)
{
    CrossPromotion(panel, Centre(0, -368));
}

} // namespace

void BuildNormalResult(SceneObject& canvas)
{
    const Element panel = ResultModal(canvas, "Panel_Result_Upgrade");
    const Element sheet = AddScoreSheet(panel, Theme::CORAL, 148);
    AddBonusButton(sheet, 204).Icon("video").Caption("×2", 32);
    WealthPill(sheet, "Wealth", Top(4, 268, 190, 40), "coin", "Text_Acc");
    // Needs the sheet in its final place, since the values go into a sibling that copies it. The
    // controls are 200 high and end at 500, 30 above the sheet's lower edge.
    AddUpgradeControlsWithValues(sheet, 300);

    // The sheet's middle is 135 above the panel's, so -192 - 135 = -327 brings this button level
    // with the two that hang on the panel.
    AddHomeButton(sheet, EXIT_ROW_Y - SHEET_Y);
    AddReplayButton(panel).Icon("replay").Caption({}, 28).Wrap().Localised("UI_TEXT_PLAY_AGAIN");
    AddShopExit(panel, "gun");
    AddPromotion(panel);
}

void BuildExtraResult(SceneObject& canvas)
{
    const Element panel = ResultModal(canvas, "Panel_Result_ExtraStage");
    const Element sheet = AddScoreSheet(panel, Theme::ORANGE, 132);
    // The sunburst's offset is the fruit's place seen from the stage's middle: 72 to the left and
    // 298 - 286 = 12 up.
    Showcase(sheet, "FruitStage", Top(0, 298, 440, 200), Theme::SKY, {-72, 12});
    Icon(sheet, "Fruit", Top(-72, 286, 128, 128), "fruit").Bob(4);
    Label(sheet, "Text_DragonFruitAdd", Top(100, 290, 200, 96), Theme::Heading(72)).AlignLeft().PopIn(0.3F);

    const Element bonus = Group(AddBonusButton(sheet, 398), "Dummy", Stretch(0, 0, 0, 6));
    Icon(bonus, "Video", Left(34, 0, 40, 40), "video");
    Label(bonus, "Text", Stretch(56, 0, 52, 0), Theme::Heading(30));
    Icon(bonus, "Fruit", Right(32, 0, 40, 40), "fruit");

    WealthPill(sheet, "Wealth", Bottom(-108, 58, 190, 40), "coin", "Text_Acc");
    // Hangs on the panel, so the height is worked out from the sheet's lower edge: 135 - 265 + 58
    // = -72, level with the wealth pill on the sheet.
    WealthPill(panel, "DragonFruit", Centre(116, SHEET_Y - SHEET_HEIGHT / 2 + 58, 190, 40), "fruit",
               "Text_DragonFruit");

    AddHomeButton(panel, EXIT_ROW_Y);
    const Element replay = AddReplayButton(panel);
    Icon(replay, "Icon", Left(52, 3, 57, 57), "replay");
    Icon(replay, "Fruit", Left(130, 3, 48, 48), "fruit");
    Label(replay, "Text", Stretch(156, 0, 14, 6), Theme::Heading(32)).AlignLeft();
    AddShopExit(panel, "dragon");
    AddPromotion(panel);
}

} // namespace Content
