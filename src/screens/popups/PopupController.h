#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

#include <map>

class PopupBase;
class PopupObjectPool;

/// Shows the game's messages and questions on whichever screen is up. At most one popup of each kind is shown: a new
/// one takes its place. A button closes its popup before its action runs, and any action may be left unset.
/// Whatever shows a popup returns false when it could not.
class PopupController : public Generic::MonoSingleton<PopupController> {
public:
    using Action = std::function<void()>;

    PopupController();
    ~PopupController() override;

    /// From now until Init, popups go to the loading screen.
    void PreInitForLoadingScene();
    /// Finds the popup layers of the game scene.
    void Init();

    /// Asks the text of a key, with "Yes" and "No". The back key answers no, and so does being replaced by another
    /// question. `onShown` runs once the popup has finished opening; `upper` puts it above the busy indicator.
    bool Ask(std::string_view textKey, Action onYes, Action onNo = {}, Action onShown = {}, bool upper = false);
    /// Asks above the busy indicator, where being replaced must not count as the player's "No".
    bool AskOnTop(std::string_view textKey, Action onYes, Action onNo, Action onReplaced);
    /// Asks whether to buy something at a price.
    bool AskToBuy(std::string_view productName, double price, Action onYes);
    /// Tells the text of a key, with "Confirm". If another message replaces it, `onConfirm` waits for that one.
    bool Tell(std::string_view textKey, Action onConfirm = {});

    /// These show the texts as they are given. The action of a message that is replaced never runs.
    bool CreateOneButtonNoTitlePopup(std::string_view leftButtonString, Action leftButtonAction,
                                     std::string_view descriptionText);
    /// A question that is still shown is first declined: its right action runs.
    bool CreateTwoButtonTitlePopup(std::string_view leftButtonString, std::string_view rightButtonString,
                                   Action leftButtonAction, Action rightButtonAction, std::string_view descriptionText,
                                   Action onCompleteAction = {}, bool upper = false);
    bool CreateDailyDragonFruitPopup(std::string_view titleText, std::string_view leftButtonString,
                                     Action leftButtonAction, std::string_view descriptionText);
    bool CreateZeltoGameRewardPopup(double reward);

    PopupObjectPool& GetPopupObjectPool() const { return *_popupObjectPool; }

private:
    /// The popup of that kind, if one is shown.
    PopupBase* ShownPopup(EPopup kind);
    /// Puts a popup of that kind on its layer, for the caller to fill.
    template <class Popup>
    Popup* Show(EPopup kind, bool upper = false);
    SceneObject* ChooseLayer(bool upper) const;
    void SetParentForPopup(SceneObject& popup, bool upper) const;
    void ConfirmWaitingMessages();

    std::unique_ptr<PopupObjectPool> _popupObjectPool;
    std::map<EPopup, Ref<PopupBase>> _lastPopups;
    /// The actions of the shown message and of those that it replaced.
    std::vector<Action> _waitingForConfirm;
    Ref<SceneObject> _popupRootForMain;
    Ref<SceneObject> _popupRootForDragon;
    Ref<SceneObject> _popupRootForInGame;
    Ref<SceneObject> _popupRootForLoadingScene;
    bool _popupInLoadingSceneFlag = false;
};
