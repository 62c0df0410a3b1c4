/*
 * Runs the consent screen and keeps its outcome in two settings. Enabling the object connects the
 * controls, fills in the texts and sets the start button's state; disabling it disconnects them.
 * The player gets through either with the start button, once both documents are agreed to, or with
 * the button that agrees to everything, which first shows a notice. Both ways end in
 * `CompleteTerm`.
 */
#include "services/terms/ZeltoTerms.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/text/TextFormat.h"
#include "screens/ScreenHelpers.h"
#include "services/CalendarDate.h"

using Screens::Localised;

bool ZeltoTerms::IsRead()
{
    return Settings::GetInt(IS_READ_KEY) == 1;
}

bool ZeltoTerms::IsDisabledNightPush()
{
    return Settings::GetInt(DISABLE_NIGHT_PUSH_KEY) == 1;
}

void ZeltoTerms::CompleteTerm()
{
    const bool nightPush = _wiring.nightTermToggle->IsOn();
    // The setting holds the refusal, not the consent, so a toggle that is on is stored as 0.
    Settings::SetInt(DISABLE_NIGHT_PUSH_KEY, nightPush ? 0 : 1);
    Settings::SetInt(IS_READ_KEY, 1);
    // Invoked after both settings are written, so a listener that asks `IsRead` or
    // `IsDisabledNightPush` gets the new answer.
    onTermComplete.Invoke(nightPush);
    Object().SetActive(false);
}

void ZeltoTerms::OnEnable()
{
    AddHandlers();
    FillLabels();
    UpdateStartCover();
}

void ZeltoTerms::AddHandlers()
{
    _wiring.serviceLinkButton->OnClick.AddListener([this] { Application::OpenUrl(_wiring.serviceLinkUrl); });
    _wiring.privateLinkButton->OnClick.AddListener([this] { Application::OpenUrl(_wiring.privateLinkUrl); });
    _wiring.serviceTermToggle->OnValueChanged.AddListener([this](bool agreed) { OnServiceTermChanged(agreed); });
    _wiring.privateTermToggle->OnValueChanged.AddListener([this](bool) { UpdateStartCover(); });
    _wiring.allAgreeStartButton->OnClick.AddListener([this] { OnAllAgree(); });
    _wiring.startButton->OnClick.AddListener([this] { CompleteTerm(); });
}

void ZeltoTerms::RemoveHandlers() const
{
    // The popup's button is left out because `ShowNotice` replaces its listener itself. The night
    // toggle has no listener here: its state is read in `CompleteTerm`.
    for (Button* button :
         {_wiring.serviceLinkButton, _wiring.privateLinkButton, _wiring.allAgreeStartButton, _wiring.startButton})
        button->OnClick.RemoveAllListeners();
    for (Toggle* toggle : {_wiring.serviceTermToggle, _wiring.privateTermToggle})
        toggle->OnValueChanged.RemoveAllListeners();
}

void ZeltoTerms::FillLabels() const
{
    _wiring.termNameText->SetText(Localised("Contact_Title"));
    _wiring.allAgreeAndStartText->SetText(Localised("Contact_Agree"));
    _wiring.startText->SetText(Localised("Contact_Start"));
    _wiring.viewDetailText1->SetText(Localised("Contact_ViewDetail"));
    _wiring.viewDetailText2->SetText(Localised("Contact_ViewDetail"));
    _wiring.serviceTermText->SetText(Localised("Contact_Service"));
    _wiring.privateTermText->SetText(Localised("Contact_Privacy"));
    _wiring.nightTermText->SetText(Localised("Contact_NightPush"));
    _wiring.popupButton->Object().GetInChildren<Text>().SetText(Localised("Confirm"));
}

void ZeltoTerms::OnServiceTermChanged(bool agreed)
{
    ShowNotice(agreed, [this] { _wiring.popupRoot->SetActive(false); });
    UpdateStartCover();
}

void ZeltoTerms::OnAllAgree()
{
    // `CompleteTerm` reads this toggle, so it has to be on before the notice is confirmed. The
    // other two are not consulted on this path, and nothing is recorded until the player confirms.
    _wiring.nightTermToggle->SetOn(true);
    ShowNotice(true, [this] { CompleteTerm(); });
}

void ZeltoTerms::ShowNotice(bool agreed, std::function<void()> onConfirm) const
{
    const CalendarDate today = CalendarDate::Today();
    const std::string date = fmt::format("{:04}.{:02}.{:02}", today.year, today.month, today.day);
    const std::string& notice = Localised(agreed ? "Contact_Popup_AdAgree" : "Contact_Popup_AdDisAgree");
    _wiring.popupText->SetText(FormatText(notice, Localised("Contact_Popup_GameTitle"), date));
    // The popup is shared, so the last action must go first. Otherwise confirming a plain notice
    // could also run a `CompleteTerm` left from an earlier one.
    _wiring.popupButton->OnClick.RemoveAllListeners();
    _wiring.popupButton->OnClick.AddListener(std::move(onConfirm));
    _wiring.popupRoot->SetActive(true);
}

void ZeltoTerms::UpdateStartCover() const
{
    // The night toggle is left out on purpose of this condition: refusing night messages does not
    // keep the player from starting.
    const bool mayStart = _wiring.serviceTermToggle->IsOn() && _wiring.privateTermToggle->IsOn();
    _wiring.disabledStartButton->SetActive(!mayStart);
    _wiring.startButton->SetInteractable(mayStart);
}
