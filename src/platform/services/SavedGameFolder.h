#pragma once

#include "services/sdk/IGameServiceSdk.h"

namespace Platform {

/// The local "cloud": a folder with one durable file for each saved game. Any thread may use it, one at a time.
/// A failure, or a name that is not valid, gives false or nothing.
class SavedGameFolder {
public:
    explicit SavedGameFolder(std::string path) : _path(std::move(path)) {}

    /// Letters, digits, "-" and "_" only, so that no name leads out of the folder or onto a backup.
    static bool IsValidName(std::string_view name);

    std::optional<std::vector<std::string>> List() const;
    /// A saved game that has never been written is empty.
    std::optional<Sdk::Bytes> Read(const std::string& name) const;
    bool Write(const std::string& name, const Sdk::Bytes& content) const;

private:
    std::string _path;
};

} // namespace Platform
