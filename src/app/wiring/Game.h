#pragma once

#include "engine/Runtime.h"
#include "platform/services/LocalServices.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsFile.h"

/// The whole game put together on one data folder: settings, engine, local services and content. Whoever owns it
/// supplies the devices and steps the frames, in a window or without one.
class Game : Engine::Pinned {
public:
    /// Fills in the host's settings store and reachability. Throws std::runtime_error, with one line for the player,
    /// when the folder cannot be used.
    Game(const std::string& dataFolder, Engine::Host host);

    /// Opens the loading scene; the game begins with the next frame.
    void Start();

    Engine::Runtime& GetRuntime() { return _runtime; }
    Platform::LocalServices& Services() { return _services; }

private:
    Engine::Host Completed(Engine::Host host);

    Platform::DataFolder _dataFolder;
    Platform::SettingsFile _settings;
    Engine::Runtime _runtime;
    Platform::LocalServices _services;
};
