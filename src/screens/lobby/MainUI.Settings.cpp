/*
 * Holds the lobby's settings: the sliding panel, the mute switches, the language list and the
 * login button. The Init methods attach listeners, so each is meant to run once, after
 * MainUI::Init has stored the root, the language popup and the indicator. Player choices go from a
 * listener to the sound, text or login manager. ReInitSound goes the other way, pushing saved
 * values through the same switches, and can be repeated when the save is replaced.
 */
#include "screens/lobby/MainUI.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/GameController.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/login/LoginManager.h"

using FrameWork::SoundController;
using Generic::LoginManager;
using Screens::OnClick;

namespace {

/// A mute switch applies its value even when that has not changed.
void SetMuteSwitch(Toggle& toggle, bool muted)
{
    // With sound enabled in the save and the switch already off, muted is false on both sides. The
    // listeners are then called by hand, so the sound controller still receives its value.
    if (toggle.IsOn() == muted)
        toggle.OnValueChanged.Invoke(muted);
    else
        toggle.SetOn(muted);
}

void BindLanguageToggle(Toggle& toggle, ELanguage language)
{
    // Handed over before the listener is added, so a change made to the toggle by this call does
    // not save a language.
    Screens::Texts().SetLanguageUIToggle(language, toggle);
    toggle.OnValueChanged.AddListener([language](bool isOn) {
        // A toggle going off raises the event too. Without this test it would apply and save the
        // language being left.
        if (!isOn)
            return;
        Screens::Texts().UpdateGameText(language);
        GameSaveLoadManager::Instance().SaveLanguageSort(language);
    });
}

} // namespace

void MainUI::InitSettingPanel()
{
    const SceneObject& panel = _root->Child("Panel_Top/Panel");
    _settingPanel = panel.GetInChildren<Animator>();
    OnClick(*_root, "Panel_Top/Button_Setting", [this] { ToggleSettingPanel(); });

    OnClick(panel, "Button_Save", [] { GameServiceMangerForKorvani::Instance().CloudSave(); });
    OnClick(panel, "Button_Load", [] { GameServiceMangerForKorvani::Instance().ClouLoad(); });
    OnClick(panel, "Button_Achieve", [] { GameServiceMangerForKorvani::Instance().ShowAchievement(); });
    OnClick(panel, "Button_Ranking", [] { GameServiceMangerForKorvani::Instance().ShowLeaderboard(); });

    _soundToggle = panel.Get<Toggle>("Button_Sound");
    // The switch is on when muted, the reverse of the saved enable flags, hence the negation here
    // and in ReInitSound.
    _soundToggle->OnValueChanged.AddListener([](bool muted) { SoundController::Instance().EnableSoundEffect(!muted); });
    _bgmToggle = panel.Get<Toggle>("Button_BGM");
    _bgmToggle->OnValueChanged.AddListener([](bool muted) { SoundController::Instance().EnableBGM(!muted); });
}

void MainUI::ToggleSettingPanel()
{
    // The flag is the only record of whether the panel is open, so it has to change together with
    // the animation.
    _settingPanelShowFlag = !_settingPanelShowFlag;
    _settingPanel->Play(_settingPanelShowFlag ? "Main_UI_Option_Open" : "Main_UI_Option_Close");
}

void MainUI::InitSound()
{
    // The controller is set up first, because ReInitSound makes the switches call it at once.
    SoundController::Instance().Init();
    ReInitSound();
}

void MainUI::ReInitSound()
{
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    SetMuteSwitch(*_soundToggle, !save.SoundEffectEnableFlag);
    SetMuteSwitch(*_bgmToggle, !save.BGMEnableFlag);
}

/// The list holds one toggle for each language, in their order, and each names its language in that language.
void MainUI::InitLanguageList() const
{
    GameTextManager& texts = Screens::Texts();
    // The loop changes the active language to look up each name, so the current one is kept here
    // and put back at the end. Otherwise the game would stay in the last language of the list.
    const ELanguage current = texts.GetLanguageStringKey();
    SceneObject& list = _languageSettingPopup->GetInChildren<ScrollView>().Object();

    int index = 0;
    // The position in the list is the enum value: the third toggle becomes language 2. Inactive
    // toggles are included so that a hidden one does not shift those after it.
    for (Toggle* toggle : list.FindAllInChildren<Toggle>(ESearch::IncludeInactive)) {
        const auto language = static_cast<ELanguage>(index++);
        texts.SetLanguageStringKey(language);
        toggle->Object().GetInChildren<Text>().SetText(texts.GetGameText("LanguageText"));
        BindLanguageToggle(*toggle, language);
    }
    texts.SetLanguageStringKey(current);
}

void MainUI::InitLoginButton()
{
    SceneObject& button = OnClick(*_root, "Panel_Top/Button_State", [this] { LoginPgs(); }).Object();
    button.SetActive(GameController::Instance().PlatformSort() == EPlatform::Android);
    // Stored on every platform, so UpdatePgsLoginText has a text to test even where the button is
    // hidden.
    _pgsLoginButtonText = button.GetInChildren<Text>();
}

void MainUI::UpdatePgsLoginText()
{
    if (!_pgsLoginButtonText->IsActive())
        return;
    const bool signedIn = LoginManager::Instance().IsLogin();
    _pgsLoginButtonText->SetText(Screens::Localised(signedIn ? "Game_UI_Text_LOGOUT" : "Game_UI_Text_LOGIN"));
}

void MainUI::LoginPgs()
{
    // The indicator stays up until the login manager calls back. Both callbacks use this object,
    // so it must outlive the request.
    _indicator->SetActive(true);
    LoginManager& login = LoginManager::Instance();
    if (login.IsLogin()) {
        login.LogoutAll([this] { _indicator->SetActive(false); });
        return;
    }
    // The result is ignored: a failed login also hides the indicator and processes the waiting
    // achievements.
    login.LoginAll([this](EResult /*result*/) {
        _indicator->SetActive(false);
        GameServiceMangerForKorvani::Instance().ProcessUnprocessedAchivement();
    });
}
