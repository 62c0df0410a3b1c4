#pragma once

#include "platform/storage/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The folder that holds the player's files. While this object lives, no other copy of the game can take it.
///
/// Any thread may ask for paths; IsHeld and Reclaim are for one thread at a time.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `std::runtime_error`, with one line fit for the player, when it cannot
    /// be made or written or when another running copy holds it.
    explicit DataFolder(std::string path);

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view fileName) const;

    /// False once the folder, or the lock in it, has been removed since it was taken.
    bool IsHeld() const;
    /// Takes a removed folder back: makes it again and locks it. True when the folder itself had to be made. Throws
    /// as the constructor does.
    bool Reclaim();

private:
    bool Create() const;
    void Lock();
    void TakeLock();
    void CheckWritable() const;

    std::string _path;
    std::optional<FileDescriptor> _lock;
};

} // namespace Platform
