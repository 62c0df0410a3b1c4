/*
 * Keeps the settings in memory and passes them to the host's store. Both maps are loaded when
 * SettingsState is made; from then on reads are answered from memory, and writes change `values`
 * and mark the state as changed. Commit hands over the whole map, and only when that mark is set.
 */
#include "engine/resources/Settings.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"

#include <utility>

namespace Engine::Settings {
namespace {

struct SettingsState {
    ISettingsStore* store = CurrentHost().settings;
    // Members are initialised from top to bottom, so `store` must stay above the maps. Without a
    // store both start empty.
    SettingsMap values = store ? store->Load() : SettingsMap{};
    SettingsMap backup = store ? store->LoadBackup() : SettingsMap{};
    bool changed = false;
};

void Store(std::string_view key, SettingValue value)
{
    // Writing the value already held leaves the mark alone and so causes no commit. The type
    // counts too: the string "1" over the integer 1 is a change.
    if (const SettingValue* old = Find(key); old && *old == value)
        return;
    auto& settings = GameLocal<SettingsState>();
    settings.values.insert_or_assign(std::string(key), std::move(value));
    settings.changed = true;
}

const SettingValue* FindIn(const SettingsMap& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

const SettingValue* Find(std::string_view key)
{
    return FindIn(GameLocal<SettingsState>().values, key);
}

const SettingValue* FindInBackup(std::string_view key)
{
    return FindIn(GameLocal<SettingsState>().backup, key);
}

int GetInt(std::string_view key, int fallback)
{
    // get_if gives null for a null pointer as well as for a string, so both cases reach the
    // fallback.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

std::string GetString(std::string_view key)
{
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string();
}

void SetInt(std::string_view key, int value)
{
    Store(key, value);
}

void SetString(std::string_view key, std::string value)
{
    Store(key, std::move(value));
}

void SpareBackup()
{
    if (ISettingsStore* store = GameLocal<SettingsState>().store)
        store->SpareBackup();
}

void Commit()
{
    auto& settings = GameLocal<SettingsState>();
    if (std::exchange(settings.changed, false) && settings.store)
        settings.store->Commit(settings.values);
}

void Flush()
{
    Commit();
    if (ISettingsStore* store = GameLocal<SettingsState>().store)
        store->Flush();
}

} // namespace Engine::Settings
