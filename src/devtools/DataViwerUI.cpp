/*
 * Getters sit in a shared `GameLocal` list, not in a component, so they can be registered with no
 * overlay at hand. Each update calls them in order of registration and rewrites the whole text.
 */
#include "devtools/DataViwerUI.h"

#include "engine/ui/Text.h"

namespace {

struct OverlayGetters {
    std::vector<DataViwerUI::TextGetter> _textGetterList;
};

} // namespace

DataViwerUI::DataViwerUI(Text& contentText) : _contentText(contentText) {}

void DataViwerUI::AddTextFunc(TextGetter getText)
{
    GameLocal<OverlayGetters>()._textGetterList.push_back(std::move(getText));
}

void DataViwerUI::Clear()
{
    GameLocal<OverlayGetters>()._textGetterList.clear();
}

void DataViwerUI::Update()
{
    std::string content;
    for (const TextGetter& getText : GameLocal<OverlayGetters>()._textGetterList)
        content += getText() + '\n';
    _contentText->SetText(content);
}
