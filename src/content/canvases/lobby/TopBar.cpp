/*
 * Builds the strip along the top of the lobby under one "Panel_Top" group and returns that group.
 * AddTopBar makes the group first, because each helper hangs its widgets on it. The helpers place
 * and style; the one rule evaluated here at run time is whether the title's label shows.
 */
#include "content/canvases/lobby/LobbyPieces.h"
#include "content/services/CrossPromotion.h"
#include "content/ui/Motion.h"
#include "engine/ui/Text.h"
#include "screens/buttons/MultiImageButton.h"

namespace Content {
namespace {

// Shared by both wealth pills and by the login and settings buttons, so that the row moves as one.
constexpr float COUNTER_ROW = 38;
// Compared letter for letter with the label's text.
constexpr std::string_view LOGO_SPELLING = "Korvani";

void AddTitle(SceneObject& top)
{
    const Element title = Group(top, "TitleMain");
    Logo(title, Top(0, 152, 296, 111)).Bob(3);
    CrossPromotion(title, TopLeft(66, 166));

    // The title in the player's own script; in ours it would only repeat the logo.
    Label(top, "Text", Top(0, 206, 240, 32), Theme::Heading(21))
        ->Add<Motion>([](SceneObject& label, float /*seconds*/) {
            auto& text = label.Get<Text>();
            // Switches the Text component and not the object that carries this Motion, so a later
            // change of text can bring the label back.
            text.SetEnabled(text.GetText() != LOGO_SPELLING);
        });
}

void AddBestScore(SceneObject& top)
{
    const Element score = Pill(top, "TopScore", Top(0, 242, 250, 38)).TakesInput(false);
    const Element title = Group(score, "BestScore");
    Icon(title, "Icon", Left(14, 4, 50, 50), "crown").Tilt(12);
    Label(title, "BestScore", Stretch(44, 0, 96, 2), Theme::Plain(16, Theme::ICE)).AlignLeft();
    Label(score, "Text", Right(54, 1, 80, 36), Theme::Plain(24, Theme::SUN)).AlignRight();
}

void AddFruitCounter(SceneObject& top)
{
    const Element fruit =
        WealthPill(top, "DragonFruit", TopLeft(254, COUNTER_ROW, 120, 40), "fruit", "Text_DragonFruit");
    // Hangs on the pill's icon, so its place counts from there: 48 to the right of the icon's
    // middle and 42 below it. It starts hidden.
    PrimaryButton(fruit->Child("Icon"), "Button_AddFruit", Centre(48, -42, 104, 46))
        .Icon("gift")
        .Caption({}, 22)
        .Hidden()
        .Pulse(0.06F);
}

void AddLoginButton(SceneObject& top)
{
    const Element button =
        SecondaryButton(top, "Button_State", TopRight(144, COUNTER_ROW + 1, 136, 50)).Icon("gamepad").Caption({}, 18);
    // Goes on the "Icon" child, which exists only once the Icon call above has run.
    button->Child("Icon").Add<MultiImageButton>(
        MultiImageButton::Wiring{.androidSprite = Resources::Load<Sprite>("UI/Icon/gamepad"),
                                 .iOSSprite = Resources::Load<Sprite>("UI/Icon/person"),
                                 .androidIsDefault = false});
}

void AddSocialButton(SceneObject& top)
{
    const Element button = RoundButton(top, "Button_Facebook", TopRight(40, 112, 58, 58), "social", Theme::CREAM);
    // A place names the widget's middle, so this 32-unit mark at 4, 6 sticks out 12 units to the
    // left of the button and 10 above it.
    Icon(button, "FacebookMark", TopLeft(4, 6, 32, 32), "gift").Tilt(12).Pulse(0.1F);
}

} // namespace

Element AddTopBar(SceneObject& canvas)
{
    const Element top = Group(canvas, "Panel_Top");
    AddTitle(top);
    AddBestScore(top);
    WealthPill(top, "Text_Wealth", TopLeft(98, COUNTER_ROW, 150, 40));
    AddFruitCounter(top);
    AddLoginButton(top);
    AddSocialButton(top);
    RoundButton(top, "Button_Setting", TopRight(40, COUNTER_ROW + 1, 58, 58), "settings", Theme::VIOLET);
    return top;
}

} // namespace Content
