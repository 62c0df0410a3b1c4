#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Answers text keys in the current language, and relabels the registered widgets when the language changes.
class GameTextManager {
public:
    /// Forgets every registered widget and toggle. A new manager is ready without it.
    void Init();

    /// Changes the language without relabelling anything.
    void SetLanguageStringKey(ELanguage languageKey);
    ELanguage GetLanguageStringKey() const { return _currentLanguageSort; }

    /// The table's own text, which later lookups leave untouched. A key without a row gives the previous answer.
    const std::string& GetGameText(std::string_view key);

    /// Relabels the widget at every language change from now on, without filling it yet. Registering it again
    /// replaces its key.
    void AddStringChangeEvent(Text& textInput, std::string_view keyInput);
    void RemoveStringChangeEvent(const Text& textInput);

    /// Fills the widget now, and registers it.
    void Localise(Text& label, std::string_view key);

    /// Changes the language and relabels.
    void UpdateGameText(ELanguage newLanguageKey);

    void SetLanguageUIToggle(ELanguage languageSort, Toggle& ui);

    /// Turns that language's toggle on and all the others off.
    void MakeLanguageUIInitState(ELanguage languageSort);

private:
    struct Label {
        Ref<Text> widget;
        std::string key;
    };

    static inline const std::string NO_TEXT;

    ELanguage _currentLanguageSort = ELanguage::Kor;
    const std::string* returnString = &NO_TEXT;
    std::vector<Label> _stringChangeArgument;
    std::map<ELanguage, Ref<Toggle>> _languageUIToggle;
};
