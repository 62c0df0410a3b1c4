/*
 * Puts the lobby together: first the canvases, then the camera with its director, and last the
 * buttons that switch views. The order matters, because the director and the bindings look up
 * finished objects by name. Opening a panel and moving the camera happen in one click handler, so
 * the two stay in step.
 */
#include "content/canvases/lobby/LobbyScreen.h"

#include "content/canvases/lobby/LobbyDirector.h"
#include "content/canvases/lobby/LobbyPieces.h"
#include "content/devtools/DeveloperPanels.h"
#include "content/lobby/LobbyLayout.h"
#include "engine/animation/Animator.h"
#include "foundation/TagAndLayerInfo.h"
#include "screens/lobby/CharacterChangeUI.h"

namespace Content {
namespace {

constexpr float START_ROW = 78;
constexpr float START_HEIGHT = 96;

/// "Panel_Bottom" stays active under the shops, whose arrows slide the same carousel.
Element AddCarouselControls(SceneObject& canvas)
{
    const Element controls = Group(canvas, "Panel_Bottom");
    controls->Add<CharacterChangeUI>();
    RoundButton(controls, "Button_Left", Left(36, -14, 58, 58), "arrow_left", Theme::VIOLET);
    RoundButton(controls, "Button_Right", Right(36, -14, 58, 58), "arrow_right", Theme::VIOLET);
    // Starts hidden; BuildLobbyScreen makes it a second opener of the unit shop.
    ColorButton(controls, "Button_Shop", Centre(0, 166, 190, 62), Theme::ORANGE)
        .Icon("coin")
        .Caption()
        .Localised("Lobby_Shop")
        .Hidden()
        .Pulse();
    return controls;
}

void AddExtraStartButton(SceneObject& canvas)
{
    // While this button is hidden the start button moves to its pivot, which therefore lies in the screen's middle.
    constexpr float WIDTH = 164;
    constexpr float LEFT_OF_MIDDLE = 168;
    Placement placement = Bottom(0, START_ROW, WIDTH, START_HEIGHT);
    // A pivot counts in shares of the width, so the pixels are divided by it: 168 / 164 is about
    // 1.02. That puts the pivot to the right of the button, whose own middle stays 168 pixels left
    // of the screen's.
    placement.pivot.x += LEFT_OF_MIDDLE / WIDTH;

    const Element button = ColorButton(canvas, "Button_ExtraStart", placement, Theme::PINK);
    Label(button, "TextExtra", Top(0, 28, 140, 38), Theme::Heading(26));
    Icon(button, "Icon", Top(-28, 62, 38, 38), "fruit");
    Label(button, "Text", Top(30, 63, 72, 36), Theme::Heading(25)).AlignLeft();
}

void AddStartButtons(SceneObject& canvas)
{
    // Reaches from -74 to 250 around the screen's middle. The extra button reaches from -250 to
    // -86, so the pair is centred with a gap of 12.
    PrimaryButton(canvas, "Panel_Start", Bottom(88, START_ROW, 324, START_HEIGHT))
        .Icon("play")
        .Caption({}, 42)
        .Pulse(0.02F);
    AddExtraStartButton(canvas);
}

/// Each opener shows the panel and takes the camera to its view; the panel's close button undoes both.
void BindLobbyPanel(SceneObject& panel, Animator& camera, std::string_view view,
                    std::initializer_list<SceneObject*> openers)
{
    // Makes a click handler for either direction. The handlers outlive this call: they refer to
    // the panel and the animator, which must live on, and copy the view's name as a string_view,
    // so that has to be a constant such as LobbyDirector's.
    const auto switchTo = [&panel, &camera](bool open, std::string_view cameraView) {
        return [&panel, &camera, open, cameraView] {
            panel.SetActive(open);
            camera.Play(cameraView);
        };
    };
    for (SceneObject* opener : openers)
        Element(*opener).OnClick(switchTo(true, view));
    Element(panel.Child("Button_Close")).BackKey().OnClick(switchTo(false, LobbyDirector::MAIN_VIEW));
}

Element BuildLobbyCanvas()
{
    const Element canvas = CanvasRoot("MainUI", Theme::LOBBY_ORDER).Tag(TagAndLayerInfo::MainUITag);
    // Later children lie on top, so the panels cover the carousel's controls and the busy
    // indicator covers everything else here.
    AddCarouselControls(canvas);
    AddStartButtons(canvas);
    // The settings panel hangs under "Panel_Top", which the director fades outside the main view.
    const Element settings = AddSettingsPanel(AddTopBar(canvas));
    AddDeveloperPanels(canvas);
    AddUnitShop(canvas);
    AddUpgradePanel(canvas);
    SceneObject& languageList = AddLanguageList(canvas);
    AddTutorialPages(canvas);
    Group(canvas, "Panel_Popup");
    BusyIndicator(canvas);

    Element(settings->Child("Button_Language")).OnClick([&languageList] { languageList.SetActive(true); });
    return canvas;
}

} // namespace

void BuildLobbyScreen()
{
    // The names looked up from here on must match those given in BuildSidePanel and the canvas's
    // pieces; renaming an object there means changing it here as well.
    const SceneObject& side = BuildSidePanel()->Child("Panel");
    const SceneObject& canvas = BuildLobbyCanvas();
    Group(CanvasRoot("Canvas_Upper", Theme::UPPER_ORDER), "Panel_Popup");

    SceneObject& camera = Scene::Create("Main Camera");
    camera.Add<Camera>(LOBBY_CAMERA);
    Animator& views = LobbyDirector::AddTo(
        camera, {.mainViewOnly = {canvas.Child("Panel_Top"), canvas.Child("Panel_Bottom"), side.Child("BgTime")},
                 .gunValues = side.Child("Bg_Info")});

    BindLobbyPanel(canvas.Child("Panel_Weapon"), views, LobbyDirector::SHOP_VIEW,
                   {&side.Child("Button_Unit"), &canvas.Child("Panel_Bottom/Button_Shop")});
    BindLobbyPanel(canvas.Child("Panel_Upgrade"), views, LobbyDirector::UPGRADE_VIEW, {&side.Child("Button_Upgrade")});
}

} // namespace Content
