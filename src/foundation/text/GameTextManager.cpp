/*
 * Holds the current language and a list of widgets with their keys, so that a language change can
 * look each key up again and write the new text. Localise fills a widget and registers it in one
 * go. The toggles are kept apart from the labels, one for each language.
 */
#include "foundation/text/GameTextManager.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/tables/GameText.h"

void GameTextManager::Init()
{
    _stringChangeArgument.clear();
    _languageUIToggle.clear();
}

void GameTextManager::SetLanguageStringKey(ELanguage languageKey)
{
    static constexpr std::array TAGS{"ko",      "ja", "en", "fr", "it", "de", "es", "zh-Hans",
                                     "zh-Hant", "id", "pt", "ru", "th", "tr", "ar"};
    static_assert(TAGS.size() == static_cast<std::size_t>(ELanguage::Count));

    _currentLanguageSort = languageKey;
    // A value without a tag is still stored as the language, but TextBlock is not told of it.
    if (const auto index = static_cast<std::size_t>(languageKey); index < TAGS.size())
        TextBlock::SetLanguage(TAGS[index]);
}

const std::string& GameTextManager::GetGameText(std::string_view key)
{
    // The pointer starts at NO_TEXT, so there is something to return even before the first key is
    // found.
    if (const GameText* row = GameText::Get(key))
        returnString = &row->In(_currentLanguageSort);
    return *returnString;
}

void GameTextManager::AddStringChangeEvent(Text& textInput, std::string_view keyInput)
{
    // Dropping the old entry first keeps one entry per widget, so a language change cannot write
    // an outdated key over the new one.
    RemoveStringChangeEvent(textInput);
    _stringChangeArgument.push_back({textInput, std::string(keyInput)});
}

void GameTextManager::RemoveStringChangeEvent(const Text& textInput)
{
    std::erase_if(_stringChangeArgument, [&textInput](const Label& label) { return label.widget.Get() == &textInput; });
}

void GameTextManager::Localise(Text& label, std::string_view key)
{
    label.SetText(GetGameText(key));
    AddStringChangeEvent(label, key);
}

void GameTextManager::UpdateGameText(ELanguage newLanguageKey)
{
    // The language has to change first, since GetGameText reads the current one.
    SetLanguageStringKey(newLanguageKey);
    for (const Label& label : _stringChangeArgument) {
        if (label.widget)
            label.widget->SetText(GetGameText(label.key));
    }
}

void GameTextManager::SetLanguageUIToggle(ELanguage languageSort, Toggle& ui)
{
    _languageUIToggle[languageSort] = ui;
}

void GameTextManager::MakeLanguageUIInitState(ELanguage languageSort)
{
    for (const auto& [language, toggle] : _languageUIToggle) {
        if (toggle)
            toggle->SetOn(language == languageSort);
    }
}
