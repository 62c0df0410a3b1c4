#pragma once

#include "engine/resources/ISettingsStore.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DurableFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <thread>

namespace Platform {

/// Keeps the persistent settings in one readable file of the data folder, which must outlive it.
///
/// Commits are written by a thread of its own, so a slow disk never holds up a frame. One that fails leaves the old
/// file whole, is reported on stderr and is tried again until it succeeds.
class SettingsFile final : public Engine::ISettingsStore {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    /// Reads the file and its backup. A damaged file is set aside and its backup used, with a line on stderr. Throws
    /// `std::runtime_error` when the file is there but cannot be opened. A folder removed while the game runs is made
    /// again by the next commit.
    explicit SettingsFile(DataFolder& folder, std::chrono::milliseconds retryDelay = std::chrono::seconds(2));

    /// Finishes the last commit.
    ~SettingsFile() override;

    Engine::SettingsMap Load() override;
    Engine::SettingsMap LoadBackup() override;
    void SpareBackup() override;
    void Commit(Engine::SettingsMap settings) override;
    void Flush() override;

private:
    void ReadFromDisk();
    Engine::SettingsMap ReadBackup() const;
    bool RestoreBackup();

    void RunWriter();
    bool TryWrite(const Engine::SettingsMap& settings, bool lastWriteFailed, bool spareBackup);
    void ReclaimFolder();
    std::string_view WhatIsOnDisk() const;

    DataFolder& _folder; ///< Used by the writer only, once it runs.
    const DurableFile _file;
    const std::chrono::milliseconds _retryDelay;

    std::mutex _mutex; ///< Guards everything below.
    std::condition_variable _changed;
    Engine::SettingsMap _settings;
    Engine::SettingsMap _backup;
    bool _spareBackup = false;
    std::uint64_t _requested = 0; ///< Counts the requests to write.
    std::uint64_t _attempted = 0; ///< The last of them that the writer has tried.
    bool _failing = false;
    bool _stopping = false;
    std::thread _writer;
};

} // namespace Platform
