#pragma once

#include "engine/resources/ISettingsStore.h"

#include <string_view>

/// Integers and strings that outlast the launch. All changes of one frame are stored together or not at all.
namespace Engine::Settings {

/// Null when the key is absent.
const SettingValue* Find(std::string_view key);
/// The key's value in the backup, the settings one commit older than those loaded; null when absent.
const SettingValue* FindInBackup(std::string_view key);
/// `fallback` when the key is absent or holds a string.
int GetInt(std::string_view key, int fallback = 0);
/// Empty when the key is absent or holds an integer.
std::string GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

/// Keeps the backup as it is at the next commit, for a loaded value was damaged and the backup's is used instead.
void SpareBackup();

/// Hands this frame's changes, if any, to the store. Called by the Runtime.
void Commit();
/// Commits and waits for the disk. Called by the Runtime.
void Flush();

} // namespace Engine::Settings
