/*
 * Declares a pooled message popup that finds its children in Load and is then filled by Init.
 */
#pragma once

#include "screens/popups/PopupBase.h"

/// A message with one button.
class OneButtonNoTitlePopup : public PopupBase {
public:
    void Load(EPopup type) override;
    void Init(std::string_view leftText, Action leftAction, std::string_view descriptionText);

private:
    Ref<Text> _descriptionText;
    Ref<Button> _leftButton;
};
