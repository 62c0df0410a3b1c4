#pragma once

#include "platform/storage/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The folder that holds the player's files. While this object lives, no other copy of the game can take it.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `std::runtime_error`, with one line fit for the player, when it cannot
    /// be made or written or when another running copy holds it.
    explicit DataFolder(std::string path);

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view fileName) const;

private:
    void Create() const;
    void Lock();
    void CheckWritable() const;

    std::string _path;
    std::optional<FileDescriptor> _lock;
};

} // namespace Platform
