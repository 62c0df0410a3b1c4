#include "platform/storage/SettingsFile.h"

#include "engine/core/Log.h"
#include "platform/storage/SettingsText.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace Platform {

using Engine::SettingsMap;
using Engine::Log::Report;

namespace {

/// The settings in the file or its backup; nothing where that is missing, cannot be read or is damaged.
std::optional<SettingsMap> ReadWhole(const DurableFile& file, std::optional<std::string> (DurableFile::*read)() const)
{
    try {
        const std::optional<std::string> text = (file.*read)();
        return text ? SettingsText::Parse(*text) : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

} // namespace

SettingsFile::SettingsFile(DataFolder& folder, std::chrono::milliseconds retryDelay)
    : _folder(folder), _file(folder.PathOf(FILE_NAME)), _retryDelay(retryDelay)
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

SettingsMap SettingsFile::LoadBackup()
{
    const std::lock_guard lock(_mutex);
    return _backup;
}

void SettingsFile::SpareBackup()
{
    const std::lock_guard lock(_mutex);
    _spareBackup = true;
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
        _backup = ReadBackup();
        return;
    }

    const std::string fault = text ? "is damaged and has been set aside as " + _file.SetAside() : "is missing";
    if (RestoreBackup())
        Report(fmt::format("the settings file {} {}; its backup is used instead", _file.Path(), fault));
    else if (text)
        Report(fmt::format("the settings file {} {}; there is no good backup, so the game starts afresh", _file.Path(),
                           fault));
}

/// A backup that cannot be read is no reason to refuse a good file.
SettingsMap SettingsFile::ReadBackup() const
{
    return ReadWhole(_file, &DurableFile::ReadBackup).value_or(SettingsMap{});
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
    _backup = *settings;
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
        const bool spareBackup = std::exchange(_spareBackup, false);
        lock.unlock();
        const bool written = TryWrite(settings, lastWriteFailed, spareBackup);
        lock.lock();

        _attempted = request;
        _failing = !written;
        _spareBackup = _spareBackup || (spareBackup && !written);
        _changed.notify_all();
    }
}

/// Only the start and the end of a spell of failures are reported.
bool SettingsFile::TryWrite(const SettingsMap& settings, bool lastWriteFailed, bool spareBackup)
{
    try {
        ReclaimFolder();
        const std::string text = SettingsText::Write(settings);
        if (spareBackup)
            _file.WriteKeepingBackup(text);
        else
            _file.Write(text);
    } catch (const std::exception& error) {
        if (!lastWriteFailed)
            Report(fmt::format("{}; {}, and saving will be tried again", error.what(), WhatIsOnDisk()));
        return false;
    }
    if (lastWriteFailed)
        Report("the settings have been saved after all");
    return true;
}

/// Whatever removed the folder, the settings that the game holds are not lost with it.
void SettingsFile::ReclaimFolder()
{
    if (!_folder.IsHeld() && _folder.Reclaim())
        Report(fmt::format("the data folder {} was removed while the game ran, so it has been made again",
                           _folder.Path()));
}

/// Only a file in a folder that is still held is the one that this game saved last, and only one that reads as
/// settings is intact: something else may have taken its name, a folder for instance.
std::string_view SettingsFile::WhatIsOnDisk() const
{
    if (_folder.IsHeld() && ReadWhole(_file, &DurableFile::Read))
        return "the last saved settings are intact";
    return "no saved settings are left on the disk";
}

} // namespace Platform
