#pragma once

#include "foundation/Enums.h"

/// The game's language for a device locale such as "es_ES" or "zh-Hant". A language that the game lacks gives English,
/// and so does Chinese that names neither a script nor a region.
ELanguage LanguageOfLocale(std::string_view locale);
