#pragma once

#include "screens/popups/OneButtonNoTitlePopup.h"

/// A message with one button and a title.
class OneButtonTitlePopup : public OneButtonNoTitlePopup {
public:
    void Load(EPopup type) override;
    void Init(std::string_view leftText, Action leftAction, std::string_view descriptionText, std::string_view title);

private:
    Ref<Text> _title;
};
