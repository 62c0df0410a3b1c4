/*
 * Builds the developer tools' interface: two buttons on the lobby's canvas, and the panels they
 * open on a canvas of their own. The buttons are made in every build, but AddDeveloperPanels
 * returns before the rest unless this is a developer build. The helpers lay out the widgets and
 * tie them to TestUI, DebugUI and the other tool components, which do the work.
 */
#include "content/devtools/DeveloperPanels.h"

#include "content/ui/Widgets.h"
#include "devtools/DataViwerUI.h"
#include "devtools/DebugUI.h"
#include "devtools/DeveloperButtons.h"
#include "devtools/FrameRate.h"
#include "devtools/HUDFPS.h"
#include "devtools/MouseLock.h"
#include "devtools/TestUI.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/tables/dragons/Dragon.h"

namespace Content {
namespace {

// Reads the state at the moment of the click, so one callback both opens and closes. It holds a
// reference, so the object must live as long as the button that has the callback.
std::function<void()> Toggling(SceneObject& object)
{
    return [&object] { object.SetActive(!object.IsActiveSelf()); };
}

/// Lays a cheat panel's buttons out in two columns, in the order in which they are added.
class CheatGrid {
public:
    explicit CheatGrid(SceneObject& sheet) : _sheet(sheet) {}

    Element Add(std::string name, std::string_view caption, Color tint)
    {
        // Taken before _count goes up on the next line. The fifth button finds _count at 4, which
        // gives row 2, the left column and a y of 92 + 144 = 236.
        const int row = _count / 2;
        const float x = _count++ % 2 == 0 ? -112 : 112;
        const Placement placement = Top(x, 92 + static_cast<float>(row) * 72, 216, 66);
        return ColorButton(_sheet, std::move(name), placement, tint).Caption(caption, 19);
    }

private:
    SceneObject& _sheet;
    int _count = 0;
};

void AddDragonCheats(CheatGrid& grid)
{
    grid.Add("Button_WakeDragon", "Wake dragon", Theme::VIOLET).OnClick(TestUI::WakeDragonUp);
    grid.Add("Button_DragonsMax", "Dragons to max", Theme::VIOLET).OnClick(TestUI::MakeDragonLevelMax);
    for (const Dragon& dragon : Dragon::dicTable()) {
        // The callback copies the TID and so keeps no reference to the table's row.
        grid.Add(fmt::format("Button_LevelUp{}", dragon.TID), fmt::format("Dragon {} level up", dragon.TID), Theme::SKY)
            .OnClick([tid = dragon.TID] { TestUI::DragonLevelUp(tid); });
    }
}

Element CheatPanel(SceneObject& canvas)
{
    const Element modal = Modal(canvas, "Panel_Cheat");
    modal->Add<TestUI>();
    // Tall enough for seven rows: the seventh is placed at 524, while an eighth would be at 596,
    // on the lower edge. Ten buttons are fixed, which leaves room for four dragons.
    const Element sheet = Panel(modal, "Window", Centre(0, 0, 492, 596));
    Ribbon(sheet, "Title", Top(0, 8, 340, 72)).Says("Cheats");
    CloseButton(sheet).OnClick(Toggling(modal)).BackKey();

    CheatGrid grid(sheet);
    // Going by the captions, the argument counts billions, so 1000 makes a trillion.
    grid.Add("Button_AddMoney", "+1B points", Theme::ORANGE).OnClick([] { TestUI::AddMoney(1); });
    grid.Add("Button_AddMuchMoney", "+1T points", Theme::ORANGE).OnClick([] { TestUI::AddMoney(1000); });
    grid.Add("Button_AddFruits", "+100 fruit", Theme::PINK).OnClick([] { TestUI::AddDragonFruits(100); });
    grid.Add("Button_DailyFruit", "Daily fruit due", Theme::PINK).OnClick(TestUI::ResetDeailyDragonFruitsTime);
    AddDragonCheats(grid);

    const Element balance = grid.Add("Button_ExtraBalance", "Extra Mode balance\n-", Theme::GO);
    // Passes on the Text of the button's own caption, whose second line starts as a dash.
    balance.OnClick([&text = balance->GetInChildren<Text>()] { TestUI::ChangeExtraModeBalance(text); });
    // Hangs from the canvas and not from the panel, so closing the panel does not switch it off.
    SceneObject& mouseLock = canvas.AddChild("MouseLock").SetActive(false);
    mouseLock.Add<MouseLock>();
    grid.Add("Button_Cursor", "Cursor on / off", Theme::QUIET).OnClick(Toggling(mouseLock));
    grid.Add("Button_HideButtons", "Hide dev buttons", Theme::QUIET).OnClick(TestUI::HideDebugButtons);
    grid.Add("Button_Reset", "Reset all data", Theme::CORAL).OnClick(TestUI::ResetAllUserData);
    return modal;
}

// Makes one row of two buttons with an output field between them. The children carry DebugUI's own
// names for them, so take the names from its constants. The left button is a parameter because the
// statistics row has a clear button where the others subtract.
SceneObject& TuningRow(SceneObject& sheet, std::string name, float top, std::string_view leftButton,
                       std::string_view leftCaption)
{
    const Element row = Group(sheet, std::move(name), Top(0, top, 340, 44));
    ColorButton(row, std::string(leftButton), Left(24, 0, 48, 44), Theme::CORAL).Caption(leftCaption, 22);
    Label(row, std::string(DebugUI::OUTPUT_FIELD_NAME), Stretch(54, 0, 54, 0), Theme::Plain(18, Theme::WHITE));
    ColorButton(row, std::string(DebugUI::ADD_BTN_NAME), Right(24, 0, 48, 44), Theme::GO).Caption("+", 22);
    return row;
}

/// The tuning rows and the live values. They stay up during a run, which is where they matter, and clear of the ship.
Element DataPanel(SceneObject& canvas)
{
    const Element panel = Group(canvas, "Panel_Data").Tag(TagAndLayerInfo::DebugUI).Hidden();
    const Color shade = Theme::INK.WithAlpha(0.8F);
    const Element sheet = Plate(panel, "Tuning", Top(0, 270, 364, 208), Theme::ROUNDED, shade);
    // Rows are 44 high and follow each other at steps of 48, which leaves a gap of 4.
    panel->Add<DebugUI>(DebugUI::Wiring{
        .DamagePanelRect = TuningRow(sheet, "Damage", 32, DebugUI::SUBTRACT_BTN_NAME, "–"),
        .MakingBulletSPDPanelRect = TuningRow(sheet, "Speed", 80, DebugUI::SUBTRACT_BTN_NAME, "–"),
        .ObstacleHPDecisionPanelRect = TuningRow(sheet, "HitPoints", 128, DebugUI::SUBTRACT_BTN_NAME, "–"),
        .PlayStatisticsPanelRect = TuningRow(sheet, "Statistics", 176, DebugUI::CLEAR_BTN_NAME, "0"),
    });

    CloseButton(sheet, TopRight(-22, 22, 44, 44)).OnClick(Toggling(panel));

    // Hangs from the panel beside the sheet, so the one toggle shows and hides both.
    const Element overlay = Label(panel, "Overlay", Top(0, 446, 340, 140), Theme::Heading(18)).AlignLeft();
    overlay->Add<DataViwerUI>(overlay.Get<Text>());
    return panel;
}

} // namespace

void AddDeveloperPanels(SceneObject& lobbyCanvas)
{
    const Element cheats = RoundButton(lobbyCanvas, "Cheater_Button", Left(34, -82, 52, 52), "wrench", Theme::NIGHT);
    const Element data = RoundButton(lobbyCanvas, "DataViewer_Button", Left(34, -138, 52, 52), "chart", Theme::NIGHT);
    // In other builds the two buttons exist without any click action, so code that looks them up
    // by name still finds them.
    if (!Application::IsDeveloperBuild())
        return;

    // One below UPPER_ORDER, which keeps the tools under whatever is drawn at that order.
    const Element canvas = CanvasRoot("DeveloperUI", Theme::UPPER_ORDER - 1);
    canvas->Add<FrameRate>();
    const Element frameCounter = Label(canvas, "FPS", BottomLeft(60, 20, 100, 28), Theme::Heading(16));
    frameCounter->Add<HUDFPS>(frameCounter.Get<Text>());

    SceneObject& dataPanel = DataPanel(canvas);
    // Init runs on each press, the closing one included.
    data.OnClick(Toggling(dataPanel)).OnClick([&tuning = dataPanel.Get<DebugUI>()] { tuning.Init(); });
    cheats.OnClick(Toggling(CheatPanel(canvas)));
    // The buttons belong to the lobby's canvas, while the component that is given them sits on
    // this one.
    canvas->Add<DeveloperButtons>(std::vector<Ref<SceneObject>>{cheats.Object(), data.Object()});
}

} // namespace Content
