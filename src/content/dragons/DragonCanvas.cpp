/*
 * Builds the dragon screen's widgets and hands them to the components that run it.
 * BuildDragonCanvas starts a DragonUI wiring with the stat panel, passes it through three helpers
 * that each fill in their own fields, and adds the DragonUI component last, when the widgets
 * exist. The action buttons share one strip at the bottom, so some of them lie in the same place.
 * A separate function hangs a hint canvas under the carousel's fruit.
 */
#include "content/dragons/DragonCanvas.h"

#include "content/models/Palette.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "dragons/screen/DragonInfoCell.h"
#include "dragons/screen/DragonInfoUI.h"
#include "dragons/screen/DragonUI.h"
#include "engine/animation/Tweens.h"
#include "foundation/TagAndLayerInfo.h"

namespace Content {

using namespace Theme;

namespace {

// Rows are 68 high, so a pitch of 72 leaves a gap of 4 between them.
constexpr float STAT_ROW_PITCH = 72;
constexpr float DRAGON_BUTTONS_Y = 68;
constexpr float DRAGON_BUTTON_HEIGHT = 88;

Placement StatPanelPlacement()
{
    return Bottom(0, 252, 504, 256);
}

struct StatCaptions {
    Text& upper;
    Text& lower;
};

// Called twice for a row, once for its resting face and once for its rolling card, with the same
// placements, so the captions keep their place and differ only in colour when one face covers the
// other.
StatCaptions AddStatCaptions(SceneObject& row, std::string_view icon, Color upper, Color lower)
{
    Icon(row, "Icon", Left(38, 2, 48, 48), icon);
    return {Label(row, "SubTitle1", Left(150, 15, 156, 20), Plain(15, upper)).AlignLeft().Get<Text>(),
            Label(row, "SubTitle2", Left(150, -6, 156, 28), Plain(24, lower)).AlignLeft().Get<Text>()};
}

void AddTumblingDice(SceneObject& rolling)
{
    constexpr int DICE = 3;
    for (int die = 0; die < DICE; ++die) {
        const auto order = static_cast<float>(die);
        // The dice stand at 52, 114 and 176, a step of 62, which leaves 20 between icons that are
        // 42 wide.
        Icon(rolling, "Die", Right(52 + 62 * order, -2, 42, 42), "dice")
            ->Add<Motion>([order](SceneObject& icon, float seconds) {
                // The absolute sine makes a bounce that never dips below the resting line, up to
                // 10 high, with a hop every pi / 11, or about 0.29 seconds. The index shifts the
                // bounce by one radian and the spin by 40 degrees per die, so the three do not
                // move in step.
                icon.SetLocalPosition(UP * 10.0F * std::abs(std::sin(11 * seconds + order)));
                icon.SetLocalRotation(AngleAxis(-720 * seconds + 40 * order, FORWARD));
            });
    }
}

DragonInfoCell& AddStatRow(SceneObject& panel, std::string name, float y, std::string_view icon)
{
    const Element row = Card(panel, std::move(name), Centre(0, y + PANEL.lift, 468, 68));
    const StatCaptions captions = AddStatCaptions(row, icon, VIOLET, INK);

    const Element levelPill = Pill(row, "Level", Right(80, 2, 136, 42));
    const Element level = Label(levelPill, "Text", Stretch(12, 0, 12, 2), Gold(23));
    level->Add<TweenAnimation>(
        Tween{.duration = 0.6F, .ease = Ease::Punch, .apply = Tweens::Scale(Vec3(1), Vec3(1.5F))});

    // Hidden at first, like the rolling card below, so that a new row shows just its captions and
    // its level.
    const Element result = Group(row, "Result", Right(194, 2, 84, 56)).Hidden().PopIn();
    const Element gain = Label(result, "Text", Stretch(), Heading(36));

    const Element rolling = Card(row, "Rolling", Stretch(), VIOLET).Hidden();
    const StatCaptions rollingCaptions = AddStatCaptions(rolling, icon, ICE, WHITE);
    AddTumblingDice(rolling);

    return row->Add<DragonInfoCell>(DragonInfoCell::Wiring{
        .levelText = level.Get<Text>(),
        .subTitle1 = captions.upper,
        .subTitle2 = captions.lower,
        .rollingSubTitle1 = rollingCaptions.upper,
        .rollingSubTitle2 = rollingCaptions.lower,
        .rollingObj = rolling.Object(),
        .rollingResult = result.Object(),
        .resultNumberText = gain.Get<Text>(),
        .resultColorSetting = {{0, WHITE}, {1, Palette::Lighter(LEAF)}, {2, Palette::Lighter(SKY)}, {3, SUN}},
    });
}

DragonInfoUI& AddStatPanel(SceneObject& canvas)
{
    const Element panel = Panel(canvas, "Panel_Info", StatPanelPlacement()).SlideIn(0, -80);
    // Braced initialisers run in order, so the rows are created from top to bottom, at 72, 0 and
    // -72 around the panel's lifted centre.
    return panel->Add<DragonInfoUI>(DragonInfoUI::Wiring{
        .speedInfoCell = AddStatRow(panel, "Speed", STAT_ROW_PITCH, "speed"),
        .powerInfoCell = AddStatRow(panel, "Power", 0, "power"),
        .criticalInfoCell = AddStatRow(panel, "Critical", -STAT_ROW_PITCH, "critical"),
    });
}

void AddBrowsing(SceneObject& canvas, DragonUI::Wiring& parts)
{
    parts.backButton =
        RoundButton(canvas, "Button_Back", TopLeft(48, 50), "back", CORAL).Sound(BACK_SOUND).BackKey().Get<Button>();
    // The label is fetched by the name of the pill's child, so "Text" has to match the name that
    // WealthPill gives it.
    parts.dragonFruitText = WealthPill(canvas, "Fruit", TopRight(268, 50, 132, 42), "fruit")->Get<Text>("Text");
    parts.currentPointText = WealthPill(canvas, "Points", TopRight(98, 50, 160, 42))->Get<Text>("Text");
    parts.prevButton = RoundButton(canvas, "Button_Prev", Left(44, 20), "arrow_left").Get<Button>();
    parts.nextButton = RoundButton(canvas, "Button_Next", Right(44, 20), "arrow_right").Get<Button>();
}

// Callers choose just the offset and the width. The shared height and y keep the sets of buttons
// level when one replaces another.
Placement ActionButtonPlacement(float x, float width)
{
    return Bottom(x, DRAGON_BUTTONS_Y, width, DRAGON_BUTTON_HEIGHT);
}

void AddSpendingButtons(SceneObject& canvas, DragonUI::Wiring& parts)
{
    // This button and the pay button below are both centred at 0, so they cover each other if both
    // are shown.
    const Element levelUp = PrimaryButton(canvas, "Button_LevelUp", ActionButtonPlacement(0, 380)).Sound(BUY_SOUND);
    parts.levelUpButton = levelUp.Get<Button>();
    parts.levelUpText = Label(levelUp, "Text", Stretch(20, 0, 148, 6), Heading(34)).Get<Text>();
    parts.levelUpFruitCountText = WealthPill(levelUp, "Price", Right(74, 3, 108, 42), "fruit")->Get<Text>("Text");

    parts.payForPointButton = ColorButton(canvas, "Button_PayForPoint", ActionButtonPlacement(0, 300), ORANGE)
                                  .Icon("coin")
                                  .Caption({}, 27)
                                  .Sound(BUY_SOUND)
                                  .Get<Button>();
}

void AddRollButtons(SceneObject& canvas, DragonUI::Wiring& parts)
{
    // Two buttons of width 246 centred at -128 and 128 span -251 to -5 and 5 to 251. That leaves a
    // gap of 10 and nearly fills the 504 of the stat panel.
    const Element retry = SecondaryButton(canvas, "Button_Retry", ActionButtonPlacement(-128, 246)).PopIn();
    Icon(retry, "Icon", Left(44, 3, 54, 54), "video");
    parts.retryButton = retry.Get<Button>();
    parts.retryText = Label(retry, "Text", Right(93, 16, 154, 34), Heading(27)).Get<Text>();
    parts.retryCountText = Label(retry, "Count", Right(93, -13, 154, 26), Gold(21)).Get<Text>();

    parts.confirmButton = PrimaryButton(canvas, "Button_Confirm", ActionButtonPlacement(128, 246))
                              .Icon("check")
                              .Caption({}, 30)
                              .PopIn()
                              .Get<Button>();
}

} // namespace

void BuildDragonCanvas()
{
    const Element canvas = CanvasRoot("DragonUI", DRAGON_ORDER).Tag(TagAndLayerInfo::DragonUITag);
    // The stat panel is built while the wiring is initialised. The helpers below then write their
    // fields through the reference, so DragonUI must be added after all of them.
    DragonUI::Wiring parts{.dragonInfoUI = AddStatPanel(canvas)};
    AddBrowsing(canvas, parts);
    AddSpendingButtons(canvas, parts);
    AddRollButtons(canvas, parts);
    Group(canvas, "Panel_Popup");
    canvas->Add<DragonUI>(parts);
}

void AddDragonFruitHint(SceneObject& fruitEntry)
{
    const Element canvas = CanvasRoot("Hint", DRAGON_ORDER - 1);
    // The local pose is kept, so the canvas's own placement is read relative to the fruit entry
    // and not converted from world space.
    canvas->SetParent(&fruitEntry, EKeep::LocalPose);
    const Element panel = Panel(canvas, "Panel", Bottom(0, 160, 504, 190)).SlideIn(0, -80);
    Ribbon(panel, "Title", Top(0, 8)).Localised("UI_TEXT_DRAGONFRUIT_NAME");
    Label(panel, "Text", Stretch(32, 52, 32, 30), Body()).Localised("UI_TEXT_DRAGONFRUIT_HINT");
}

} // namespace Content
