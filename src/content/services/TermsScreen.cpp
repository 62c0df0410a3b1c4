/*
 * Builds the consent screen and collects its parts in one wiring, which goes to the `ZeltoTerms`
 * component at the end. Each helper adds some of the widgets and fills in the fields that belong
 * to them, so all of them must run before the component is added. The component sits on the screen
 * object itself, which starts hidden.
 */
#include "content/services/TermsScreen.h"

#include "content/ui/Widgets.h"
#include "services/ServiceConfig.h"

namespace Content {
namespace {

constexpr float TERM_ROW_HEIGHT = 80;

Element TermRow(SceneObject& sheet, std::string name, int index)
{
    // Rows are 88 apart, which leaves gaps of 8: their middles lie at 102, 190 and 278 below the
    // sheet's top.
    const float middle = 102 + static_cast<float>(index) * (TERM_ROW_HEIGHT + 8);
    return Card(sheet, std::move(name), Top(0, middle, 432, TERM_ROW_HEIGHT));
}

/// `roomOnRight` is kept clear for the row's link.
Element TermToggle(SceneObject& row, float roomOnRight)
{
    return CheckBox(row, "Toggle", Stretch(14, 4, roomOnRight, 8));
}

Element DocumentButton(SceneObject& row)
{
    return SecondaryButton(row, "Button_Read", Right(60, 2, 96, 50)).Caption();
}

void AddTerms(SceneObject& sheet, ZeltoTerms::Wiring& wiring)
{
    const Element service = TermRow(sheet, "Service", 0);
    const Element privacy = TermRow(sheet, "Privacy", 1);
    const Element night = TermRow(sheet, "NightPush", 2);
    // The link is 96 wide with its middle 60 from the right edge, so it reaches 108 inwards and
    // 114 keeps the toggle clear of it. The night row has no link and needs just the margin of 14.
    wiring.serviceTermToggle = TermToggle(service, 114).Get<Toggle>();
    wiring.privateTermToggle = TermToggle(privacy, 114).Get<Toggle>();
    wiring.nightTermToggle = TermToggle(night, 14).Get<Toggle>();
    // These paths rely on the child names given in `TermToggle`; rename them together.
    wiring.serviceTermText = service->Get<Text>("Toggle/Text");
    wiring.privateTermText = privacy->Get<Text>("Toggle/Text");
    wiring.nightTermText = night->Get<Text>("Toggle/Text");

    wiring.serviceLinkButton = DocumentButton(service).Get<Button>();
    wiring.privateLinkButton = DocumentButton(privacy).Get<Button>();
    // Found by name as well, so the buttons and their captions must have been made by this point.
    wiring.viewDetailText1 = service->Get<Text>("Button_Read/Text");
    wiring.viewDetailText2 = privacy->Get<Text>("Button_Read/Text");
}

void AddConsentButtons(SceneObject& sheet, ZeltoTerms::Wiring& wiring)
{
    const Element agree = PrimaryButton(sheet, "Button_AgreeAll", Bottom(0, 148, 432, 80)).Caption({}, 29);
    wiring.allAgreeStartButton = agree.Get<Button>();
    wiring.allAgreeAndStartText = agree->GetInChildren<Text>();

    // Shared by the button and its clear cover, so that the cover lies exactly over the button
    // even if the place changes.
    const Placement startPlace = Bottom(0, 66, 260, 64);
    const Element start = SecondaryButton(sheet, "Button_Start", startPlace).Caption();
    wiring.startButton = start.Get<Button>();
    wiring.startText = start->GetInChildren<Text>();
    wiring.disabledStartButton = Cover(sheet, "StartCover", Theme::CLEAR, startPlace).Object();
}

void AddNotice(SceneObject& screen, ZeltoTerms::Wiring& wiring)
{
    // Belongs to the screen rather than to the sheet with the terms, so its size does not depend
    // on that panel.
    const Element notice = Modal(screen, "Notice");
    const Element sheet = Panel(notice, "Panel", Centre(0, 0, 440, 340));
    wiring.popupRoot = notice.Object();
    // The button's upper edge is at 70 + 36 = 106, so a lower inset of 120 keeps the text off it.
    wiring.popupText = Label(sheet, "Text", Stretch(32, 28, 32, 120), Theme::Body(24)).Get<Text>();
    wiring.popupButton = PrimaryButton(sheet, "Button_OK", Bottom(0, 70, 220, 72)).Caption().BackKey().Get<Button>();
}

} // namespace

ZeltoTerms& BuildTermsScreen(SceneObject& canvas)
{
    const Element screen = Cover(canvas, "TermsScreen", Theme::SKY).Hidden().FadeIn();
    SkyBackdrop(screen);
    Logo(screen, Centre(0, 315, 400, 150)).Bob();
    const Element sheet = Panel(screen, "Panel", Centre(0, -80, 484, 530)).PopIn(0.1F);

    // Starts with the links and the title; the helpers below fill in the rest.
    ZeltoTerms::Wiring wiring{.serviceLinkUrl = ServiceConfig::Instance().termsOfService,
                              .privateLinkUrl = ServiceConfig::Instance().privacyPolicy,
                              .termNameText = Ribbon(sheet, "Title", Top(0, 8))->GetInChildren<Text>()};
    AddTerms(sheet, wiring);
    AddConsentButtons(sheet, wiring);
    AddNotice(screen, wiring);
    // The wiring is moved from here and must not be used afterwards. The caller needs the
    // reference to hand the terms to the loader and to bind their completion.
    return screen->Add<ZeltoTerms>(std::move(wiring));
}

} // namespace Content
