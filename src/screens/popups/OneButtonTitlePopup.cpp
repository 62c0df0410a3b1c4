/*
 * Adds a title to the one-button message by extending both steps: the base finds or fills its own
 * parts first, then the title follows.
 */
#include "screens/popups/OneButtonTitlePopup.h"

#include "engine/ui/Text.h"

void OneButtonTitlePopup::Load(EPopup type)
{
    OneButtonNoTitlePopup::Load(type);
    _title = Object().GetInChildren<Text>("Window/Bg/Text");
}

void OneButtonTitlePopup::Init(std::string_view leftText, Action leftAction, std::string_view descriptionText,
                               std::string_view title)
{
    OneButtonNoTitlePopup::Init(leftText, std::move(leftAction), descriptionText);
    _title->SetText(title);
}
