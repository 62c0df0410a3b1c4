/*
 * Finds the message text and its button on loading, then fills both on Init; BindButton makes a
 * press close the popup before leftAction runs.
 */
#include "screens/popups/OneButtonNoTitlePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void OneButtonNoTitlePopup::Load(EPopup type)
{
    PopupBase::Load(type);
    _descriptionText = Object().GetInChildren<Text>(CHILD_PANEL_ROOT + "Text_Detail");
    _leftButton = Object().GetInChildren<Button>(CHILD_PANEL_ROOT + "Button_OK");
}

void OneButtonNoTitlePopup::Init(std::string_view leftText, Action leftAction, std::string_view descriptionText)
{
    BindButton(*_leftButton, leftText, std::move(leftAction));
    _descriptionText->SetText(descriptionText);
}
