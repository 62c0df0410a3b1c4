#include "devtools/DataViwerUI.h"

#include "engine/ui/Text.h"

namespace {

struct OverlayGetters {
    std::vector<DataViwerUI::TextGetter> list;
};

} // namespace

DataViwerUI::DataViwerUI(Text& contentText) : _contentText(contentText) {}

void DataViwerUI::AddTextFunc(TextGetter getText)
{
    GameLocal<OverlayGetters>().list.push_back(std::move(getText));
}

void DataViwerUI::Clear()
{
    GameLocal<OverlayGetters>().list.clear();
}

void DataViwerUI::Update()
{
    std::string content;
    for (const TextGetter& getText : GameLocal<OverlayGetters>().list)
        content += getText() + '\n';
    _contentText->SetText(content);
}
