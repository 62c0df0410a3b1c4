#pragma once

#include "engine/core/Pinned.h"

#include <map>
#include <string>
#include <variant>

namespace Engine {

using SettingValue = std::variant<int, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

/// Where the persistent settings are kept between launches. Called on the main thread.
class ISettingsStore : Pinned {
public:
    virtual ~ISettingsStore() = default;

    virtual SettingsMap Load() = 0;
    /// The settings one commit older than those of Load, as they were when the store was opened: the same when Load
    /// had to fall back on them, empty when there are none.
    virtual SettingsMap LoadBackup() = 0;
    /// The next write leaves the backup as it is, because part of the loaded settings is damaged and the backup's
    /// copy of it is the one in use.
    virtual void SpareBackup() = 0;
    /// Stores the whole map, all or nothing. May return before it is on disk; a newer commit supersedes a waiting one.
    virtual void Commit(SettingsMap settings) = 0;
    /// Returns once the last commit is on disk or has failed.
    virtual void Flush() = 0;
};

} // namespace Engine
