#pragma once

#include "foundation/Prelude.h"

#include <cstdint>
#include <optional>

class GameTextManager;

/// What every screen needs in order to find, fill and bind its widgets.
namespace Screens {

/// The game's text manager. It is there from the loading screen on.
GameTextManager& Texts();
const std::string& Localised(std::string_view key);
/// Fills the first text on or below `path`, now and at every change of language.
void Localise(const SceneObject& root, std::string_view path, std::string_view key);
/// The titles over the gun's damage and speed, which the side panel and the result screen both keep in "Bg_Info".
void LocaliseStatTitles(const SceneObject& info);

/// A score in short form.
const std::string& ShortNumber(std::int64_t value);
/// A price in short form, without its fraction.
const std::string& PriceText(double price);

/// Adds a listener to the first button on or below `path`.
Button& OnClick(const SceneObject& root, std::string_view path, std::function<void()> action);

/// Remembers the value that a widget was last written from, so that a per-frame refresh builds no text in vain.
template <class Value>
class Shown {
public:
    /// True when `value` is not the one shown; from then on it counts as shown.
    bool ChangeTo(const Value& value)
    {
        if (_value == value)
            return false;
        _value = value;
        return true;
    }

private:
    std::optional<Value> _value;
};

} // namespace Screens
