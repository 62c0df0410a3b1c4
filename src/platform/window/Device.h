#pragma once

#include "engine/core/Clock.h"

#include <string>

/// What the game asks of this machine, other than its window.
namespace Platform {

/// The wall clock in the user's time zone.
Engine::LocalTime LocalNow();
/// The user's first language, such as "es_ES"; English where none is set.
std::string SystemLocale();
/// Hands a web address to the user's browser; a failure is reported on stderr.
void OpenInBrowser(const std::string& url);

/// Has large blocks of memory go straight back to the system when they are freed. Left to itself, glibc keeps every
/// block that is no larger than one freed before, and a few pictures and atlas pages then pin tens of megabytes.
void ReturnLargeBlocksToSystem();

/// "korvani" in the user's data folder. Throws std::runtime_error when it cannot be made.
std::string DefaultDataFolder();
/// "../share/korvani" from the executable, wherever that was installed; the build tree links it to the sources.
/// Throws std::runtime_error when the assets are not there.
std::string FindAssetFolder();

} // namespace Platform
