#include "platform/storage/SettingsFile.h"

#include "engine/core/Log.h"
#include "platform/storage/SettingsText.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Platform {

using Engine::SettingsMap;
using Engine::Log::Report;

SettingsFile::SettingsFile(const DataFolder& folder, std::chrono::milliseconds retryDelay)
    : _file(folder.PathOf(FILE_NAME)), _retryDelay(retryDelay)
{
    ReadFromDisk();
    _writer = std::thread(&SettingsFile::RunWriter, this);
}

SettingsFile::~SettingsFile()
{
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _writer.join();

    if (_failing)
        Report(fmt::format("the latest progress could not be saved to {}", _file.Path()));
}

SettingsMap SettingsFile::Load()
{
    const std::lock_guard lock(_mutex);
    return _settings;
}

void SettingsFile::Commit(SettingsMap settings)
{
    const std::lock_guard lock(_mutex);
    _settings = std::move(settings);
    ++_requested;
    _changed.notify_all();
}

void SettingsFile::Flush()
{
    std::unique_lock lock(_mutex);
    if (_failing) {
        ++_requested;
        _changed.notify_all();
    }
    _changed.wait(lock, [this] { return _attempted == _requested; });
}

void SettingsFile::ReadFromDisk()
{
    const std::optional<std::string> text = _file.Read();
    if (std::optional<SettingsMap> settings = text ? SettingsText::Parse(*text) : std::nullopt) {
        _settings = std::move(*settings);
        return;
    }

    const std::string fault = text ? "is damaged and has been set aside as " + _file.SetAside() : "is missing";
    if (RestoreBackup())
        Report(fmt::format("the settings file {} {}; its backup is used instead", _file.Path(), fault));
    else if (text)
        Report(fmt::format("the settings file {} {}; there is no good backup, so the game starts afresh", _file.Path(),
                           fault));
}

bool SettingsFile::RestoreBackup()
{
    const std::optional<std::string> text = _file.ReadBackup();
    if (!text)
        return false;

    std::optional<SettingsMap> settings = SettingsText::Parse(*text);
    if (!settings) {
        Report("the settings backup is damaged and has been set aside as " + _file.SetBackupAside());
        return false;
    }
    Commit(std::move(*settings));
    return true;
}

void SettingsFile::RunWriter()
{
    const auto isWanted = [this] { return _stopping || _attempted != _requested; };
    std::unique_lock lock(_mutex);
    while (true) {
        if (_failing)
            _changed.wait_for(lock, _retryDelay, isWanted);
        else
            _changed.wait(lock, isWanted);
        if (_stopping)
            return;

        const std::uint64_t request = _requested;
        const SettingsMap settings = _settings;
        const bool lastWriteFailed = _failing;
        lock.unlock();
        const bool written = TryWrite(settings, lastWriteFailed);
        lock.lock();

        _attempted = request;
        _failing = !written;
        _changed.notify_all();
    }
}

/// Only the start and the end of a spell of failures are reported.
bool SettingsFile::TryWrite(const SettingsMap& settings, bool lastWriteFailed) const
{
    try {
        _file.Write(SettingsText::Write(settings));
    } catch (const std::exception& error) {
        if (!lastWriteFailed)
            Report(fmt::format("{}; the last saved settings are intact, and saving will be tried again", error.what()));
        return false;
    }
    if (lastWriteFailed)
        Report("the settings have been saved after all");
    return true;
}

} // namespace Platform
