/*
 * Takes popups from a pool, places them on a fitting canvas layer and remembers the last one of
 * each kind, so that a new one can displace it. Ask, AskOnTop, AskToBuy and Tell look up localised
 * texts and end in the Create methods, which obtain their popup through Show.
 * PreInitForLoadingScene sends popups to the loading screen, and Init has to follow once the game
 * scene's canvases exist.
 */
#include "screens/popups/PopupController.h"

#include "dragons/screen/DragonFruitsPopup.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/text/TextFormat.h"
#include "foundation/utility/Extension.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/popups/PopupObjectPool.h"
#include "screens/popups/TwoButtonTitlePopup.h"
#include "services/promotion/ZeltoGameRewardPopup.h"

using Generic::Extension::SafeInvoke;
using Screens::Localised;

namespace {

SceneObject& PopupLayerOf(std::string_view canvasTag)
{
    return Scene::WithTag(canvasTag).Child("Panel_Popup");
}

bool IsLayerVisible(const SceneObject* layer)
{
    // Tests the whole hierarchy, so a layer under a hidden canvas counts as hidden too.
    return layer && layer->IsActiveInHierarchy();
}

} // namespace

PopupController::PopupController() : _popupObjectPool(std::make_unique<PopupObjectPool>())
{
    _popupObjectPool->Initialize();
}

// Defined here because unique_ptr needs the complete PopupObjectPool to destroy it.
PopupController::~PopupController() = default;

void PopupController::PreInitForLoadingScene()
{
    _popupRootForLoadingScene = Scene::WithTag(TagAndLayerInfo::SceneLoaderUI).Child("PopupRoot");
    _popupInLoadingSceneFlag = true;
}

void PopupController::Init()
{
    _popupRootForMain = PopupLayerOf(TagAndLayerInfo::MainUITag);
    _popupRootForDragon = PopupLayerOf(TagAndLayerInfo::DragonUITag);
    _popupRootForInGame = PopupLayerOf(TagAndLayerInfo::InGameUITag);
    // Cleared before the loop below, as ChooseLayer would otherwise keep picking the loading
    // screen.
    _popupInLoadingSceneFlag = false;

    // The loading screen is about to be destroyed, and must not take an unanswered popup with it.
    for (const auto& [kind, popup] : _lastPopups) {
        if (ShownPopup(kind))
            SetParentForPopup(popup->Object(), true);
    }
}

bool PopupController::Ask(std::string_view textKey, Action onYes, Action onNo, Action onShown, bool upper)
{
    return CreateTwoButtonTitlePopup(Localised("Yes"), Localised("No"), std::move(onYes), std::move(onNo),
                                     Localised(textKey), std::move(onShown), upper);
}

bool PopupController::AskOnTop(std::string_view textKey, Action onYes, Action onNo, Action onReplaced)
{
    if (!Ask(textKey, std::move(onYes), std::move(onNo), {}, true))
        return false;
    // Replaces only what Decline runs. The right button holds its own copy of onNo from Init, so a
    // press still means no.
    ShownPopup(EPopup::TwoButtonTitlePopup)
        ->Object()
        .Get<TwoButtonTitlePopup>()
        .SetDeclineAction(std::move(onReplaced));
    return true;
}

bool PopupController::AskToBuy(std::string_view productName, double price, Action onYes)
{
    const std::string question = FormatText(Localised("ui_Ask_Buy"), productName, Screens::PriceText(price));
    return CreateTwoButtonTitlePopup(Localised("Yes"), Localised("No"), std::move(onYes), {}, question);
}

bool PopupController::Tell(std::string_view textKey, Action onConfirm)
{
    if (!CreateOneButtonNoTitlePopup(Localised("Confirm"), {}, Localised(textKey)))
        return false;
    // Queued only after the popup is up, so a failed message leaves nothing behind. If message A
    // is replaced by B before a press, the list holds both actions and one press runs A's, then
    // B's.
    _waitingForConfirm.push_back(std::move(onConfirm));
    return true;
}

PopupBase* PopupController::ShownPopup(EPopup kind)
{
    PopupBase* last = _lastPopups[kind];
    // The map keeps popups that have since been closed, so being listed is not enough.
    return last && last->IsShown() ? last : nullptr;
}

template <class Popup>
Popup* PopupController::Show(EPopup kind, bool upper)
{
    // Hidden first, which returns the old popup to the pool before another is requested.
    if (PopupBase* shown = ShownPopup(kind))
        shown->Hide();

    PopupBase* popup = _popupObjectPool->Create(kind);
    if (!popup)
        return nullptr;
    SetParentForPopup(popup->Object(), upper);
    _lastPopups[kind] = popup;
    return &popup->Object().Get<Popup>();
}

bool PopupController::CreateOneButtonNoTitlePopup(std::string_view leftButtonString, Action leftButtonAction,
                                                  std::string_view descriptionText)
{
    auto* popup = Show<OneButtonNoTitlePopup>(EPopup::OneButtonNoTitlePopup);
    if (!popup)
        return false;
    // Waiting actions run before this message's own, even if they came from a Tell that this
    // message replaced.
    const auto confirm = [this, action = std::move(leftButtonAction)] {
        ConfirmWaitingMessages();
        SafeInvoke(action);
    };
    popup->Init(leftButtonString, confirm, descriptionText);
    return true;
}

bool PopupController::CreateTwoButtonTitlePopup(std::string_view leftButtonString, std::string_view rightButtonString,
                                                Action leftButtonAction, Action rightButtonAction,
                                                std::string_view descriptionText, Action onCompleteAction, bool upper)
{
    // Declining one question may well ask another.
    while (PopupBase* shown = ShownPopup(EPopup::TwoButtonTitlePopup))
        shown->Object().Get<TwoButtonTitlePopup>().Decline();

    // By now no question is shown, so Show has none to hide without an answer.
    auto* popup = Show<TwoButtonTitlePopup>(EPopup::TwoButtonTitlePopup, upper);
    if (!popup)
        return false;
    popup->Init(leftButtonString, rightButtonString, std::move(leftButtonAction), std::move(rightButtonAction),
                descriptionText, std::move(onCompleteAction));
    return true;
}

bool PopupController::CreateDailyDragonFruitPopup(std::string_view titleText, std::string_view leftButtonString,
                                                  Action leftButtonAction, std::string_view descriptionText)
{
    auto* popup = Show<DragonFruitsPopup>(EPopup::DragonFruitsPopup);
    if (popup)
        popup->Init(leftButtonString, std::move(leftButtonAction), descriptionText, titleText);
    return popup != nullptr;
}

bool PopupController::CreateZeltoGameRewardPopup(double reward)
{
    auto* popup = Show<ZeltoGameRewardPopup>(EPopup::ZeltoGameRewardPopup);
    if (popup)
        popup->Init(reward);
    return popup != nullptr;
}

SceneObject* PopupController::ChooseLayer(bool upper) const
{
    // While loading, `upper` makes no difference.
    if (_popupInLoadingSceneFlag)
        return _popupRootForLoadingScene;
    if (!upper) {
        // The flag outlasts the run's canvas by half a second.
        if (GameController::Instance().GameStartFlag() && IsLayerVisible(_popupRootForInGame))
            return _popupRootForInGame;
        if (IsLayerVisible(_popupRootForDragon))
            return _popupRootForDragon;
        if (IsLayerVisible(_popupRootForMain))
            return _popupRootForMain;
    }
    // Reached for upper popups, and when none of the three layers qualifies.
    return Scene::Find("Canvas_Upper/Panel_Popup");
}

void PopupController::SetParentForPopup(SceneObject& popup, bool upper) const
{
    popup.SetParent(ChooseLayer(upper), EKeep::LocalPose);
    // Resets the pose, so that a reused popup sits at its new layer's origin with a scale of 1.
    popup.SetLocalPosition(Vec3(0)).SetLocalScale(Vec3(1));
}

void PopupController::ConfirmWaitingMessages()
{
    // The list is emptied before the actions run, so a Tell made by one of them waits for its own
    // confirmation.
    for (const Action& action : std::exchange(_waitingForConfirm, {}))
        SafeInvoke(action);
}
