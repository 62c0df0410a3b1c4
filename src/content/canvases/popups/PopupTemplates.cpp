/*
 * Registers a builder for each of five popup kinds under a path made from the kind's name. A
 * builder gets a root, lays out window, texts and buttons from shared pieces, and adds the popup's
 * class to the root last, when the objects are in place. Three popups are plain dialogs, and two
 * show a prize on a taller window. The link reward also has an animator, which flies coins across
 * the screen and then reports to the popup's class.
 */
#include "content/canvases/popups/PopupTemplates.h"

#include "content/canvases/popups/Dialog.h"
#include "content/ui/Entrances.h"
#include "dragons/screen/DragonFruitsPopup.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/OneButtonTitlePopup.h"
#include "screens/popups/TwoButtonTitlePopup.h"
#include "services/promotion/ZeltoGameRewardPopup.h"

#include <fmt/core.h>

namespace Content {
namespace {

// PosePayout starts the coins 0.05 of the clip apart, so there can be at most 20: with 21, no time
// would be left for a flight.
constexpr int PAYOUT_COINS = 9;
constexpr float PAYOUT_SECONDS = 0.7F;

/// The sheet of the two popups that hand something over.
constexpr float PRIZE_TEXT_WIDTH = DIALOG_WIDTH - 2 * DIALOG_MARGIN;
const Placement PRIZE_WINDOW = Centre(0, 10, DIALOG_WIDTH, 490);
const Placement PRIZE_DESCRIPTION = Bottom(0, 160, PRIZE_TEXT_WIDTH, 92);

void AddConfirmButton(SceneObject& panel)
{
    PrimaryButton(panel, "Button_OK", Bottom(0, 68, 240, 72)).Caption().BackKey();
}

Element TitledDialogPanel(SceneObject& root, Color ribbon)
{
    const Element panel = DialogPanel(PopupRoot(root), "");
    // "Window" is made by DialogPanel, so that call has to come first.
    Ribbon(root.Child("Window"), "Bg", Top(0, 8, 420, 72), ribbon);
    AddConfirmButton(panel);
    return panel;
}

/// A prize in a sunburst; the amount belongs at the foot of the showcase.
Element AddShowcase(SceneObject& panel, std::string_view prize)
{
    // The last argument is the sunburst's offset and equals the prize's, which keeps the rays
    // centred behind the picture. Move both together.
    const Element showcase = Showcase(panel, "Showcase", Top(0, 166, DIALOG_WIDTH - 56, 220), Theme::VIOLET, {0, 26});
    Icon(showcase, "Prize", Centre(0, 26, 124, 124), prize).Bob(4);
    return showcase;
}

void BuildMessagePopup(SceneObject& root)
{
    AddConfirmButton(DialogPanel(PopupRoot(root), "info"));
    root.Add<OneButtonNoTitlePopup>();
}

void BuildTitledPopup(SceneObject& root)
{
    TitledDialogPanel(root, Theme::VIOLET);
    root.Add<OneButtonTitlePopup>();
}

/// The question's class puts "Yes" on the object "Button_NO".
void BuildQuestionPopup(SceneObject& root)
{
    // The names go in crosswise: the prominent button on the left becomes "Button_NO", and the
    // quiet one, which the back key presses, "Button_OK".
    AddAnswers(DialogPanel(PopupRoot(root), "question"), "Button_NO", "Button_OK");
    root.Add<TwoButtonTitlePopup>();
}

void BuildDailyFruitPopup(SceneObject& root)
{
    const Element panel = TitledDialogPanel(root, Theme::CORAL);
    // Replaces the dialog's height of 330 with 490 to make room for the showcase. The panel is
    // stretched over the window and follows, but the text needs a new place of its own.
    root.Get<RectTransform>("Window").SetPlacement(PRIZE_WINDOW);
    panel->Get<RectTransform>("Text_Detail").SetPlacement(PRIZE_DESCRIPTION);
    const Element count = Label(AddShowcase(panel, "fruit"), "Text_Count", Bottom(0, 38, 360, 64), Theme::Gold(42));
    root.Add<DragonFruitsPopup>(DragonFruitsPopup::Wiring{count.Get<Text>()});
}

/// The coins burst out of the gift and fly to the top of the screen, one after the other.
void PosePayout(const SceneObject& coins, float progress)
{
    constexpr float STAGGER = 0.05F;
    // What the staggered starts leave of the clip: 1 - 0.05 * 8 = 0.6. The last coin starts at 0.4
    // and lands exactly at 1.
    constexpr float FLIGHT = 1 - STAGGER * (PAYOUT_COINS - 1);
    float index = 0;
    for (SceneObject* coin : coins.Children()) {
        // Clamped, so a coin that has yet to start waits at the origin, where its arc and with it
        // its scale are 0.
        const float flown = Clamp01((progress - index * STAGGER) / FLIGHT);
        // Goes from 0 to 1 and back, and drives the sideways spread, the dip and the size. Half
        // way, a coin is full size at a height of 460 * 0.25 - 70 = 45; at the end it has shrunk
        // to nothing at 460.
        const float arc = std::sin(PI * flown);
        // Scatters the coins to both sides: 0 for the first, about 0.68 and -1 for the next two.
        // The index goes up only here, after the start time has used it.
        const float side = std::sin(index++ * 2.4F);
        coin->SetLocalPosition({side * 170 * arc, 460 * flown * flown - 70 * arc, 0});
        coin->SetLocalScale(Vec3(std::min(3 * arc, 1.0F)));
    }
}

void AddPayoutAnimator(SceneObject& root, SceneObject& coins, SceneObject& button)
{
    const auto show = [&coins](float) { coins.SetActive(false); };
    // Hides the button for the flight, so it can't be pressed a second time meanwhile.
    const auto begin = [&coins, &button] {
        coins.SetActive(true);
        button.SetActive(false);
    };
    // The popup's class is looked up only when the clip ends, because BuildLinkRewardPopup adds it
    // after this animator. The payout ignores the time scale.
    root.Add<Animator>()
        .IgnoreTimeScale()
        .AddState({.name = "RewardPopup_Default", .length = 0, .pose = show})
        .AddState({.name = "RewardPopup",
                   .length = PAYOUT_SECONDS,
                   .pose = [&coins](float seconds) { PosePayout(coins, seconds / PAYOUT_SECONDS); },
                   .onEnter = begin,
                   .onEnd = [&root] { root.Get<ZeltoGameRewardPopup>().OnAniFinish(); }});
}

void BuildLinkRewardPopup(SceneObject& root)
{
    const Element panel = Panel(Group(PopupRoot(root), "RewardPopup", PRIZE_WINDOW), "Panel", Stretch());
    AddShowcase(panel, "gift");
    const Element heading = Ribbon(panel, "Bg", Top(0, 8, 420, 72), Theme::ORANGE);
    // Hangs on the ribbon, whose middle is 8 below the window's upper edge. At 8 + 322 = 330 down
    // a window of 490 it stands 160 above the lower edge, just as PRIZE_DESCRIPTION does.
    Label(heading, "Text_1", Centre(0, -322, PRIZE_TEXT_WIDTH, 92), Theme::Body(25));
    // This text and the button hang on the root, so their places are worked out from the screen's
    // middle. The window's lower edge is at 10 - 245 = -235, which puts the button at -167 the
    // usual 68 above it.
    Label(root, "Text_Reward", Centre(0, 17, 360, 64), Theme::Gold(42));
    const Element button = PrimaryButton(root, "Button_OK_And", Centre(0, -167, 240, 72)).Caption();
    button.Sound(Theme::BUY_SOUND).BackKey();

    // The middle of the gift: the showcase's is at 10 + 245 - 166 = 89, and the prize sits 26
    // higher.
    const Element coins = Group(root, "Coins", Centre(0, 115));
    for (int coin = 0; coin < PAYOUT_COINS; ++coin)
        Icon(coins, "Coin", Centre(0, 0, 56, 56), "coin");
    AddPayoutAnimator(root, coins, button);
    root.Add<ZeltoGameRewardPopup>();
}

void RegisterPopup(EPopup kind, TemplateBuilder build)
{
    // The path comes from the enumerator's name, so renaming a kind also renames its template.
    Resources::RegisterTemplate(fmt::format("UI/Popup/{}", NameOf(kind)), std::move(build));
}

} // namespace

void RegisterPopupTemplates()
{
    RegisterPopup(EPopup::OneButtonTitlePopup, BuildTitledPopup);
    RegisterPopup(EPopup::OneButtonNoTitlePopup, BuildMessagePopup);
    RegisterPopup(EPopup::TwoButtonTitlePopup, BuildQuestionPopup);
    RegisterPopup(EPopup::ZeltoGameRewardPopup, BuildLinkRewardPopup);
    RegisterPopup(EPopup::DragonFruitsPopup, BuildDailyFruitPopup);
}

} // namespace Content
