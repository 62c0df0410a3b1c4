/*
 * Makes the player's folder, checks that it can be used and holds an exclusive `flock` on a file
 * inside it. The constructor and Reclaim take these steps in the same order, since the lock file
 * can only be made in a folder that exists and can be written. IsHeld tells whether the locked
 * file still has a name on the disk.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view LOCK_FILE_NAME = "lock";

[[noreturn]] void ThrowFolderError(const char* action, const std::string& path)
{
    // Building the message may allocate and so change `errno`, which is why it is copied first.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(),
                            std::string("cannot ") + action + " the data folder " + path);
}

} // namespace

DataFolder::DataFolder(std::string path) : _path(std::move(path))
{
    Create();
    CheckWritable();
    Lock();
}

std::string DataFolder::PathOf(std::string_view fileName) const
{
    return std::filesystem::path(_path) / fileName;
}

bool DataFolder::IsHeld() const
{
    struct stat status {};
    // An open file outlives its name: once the lock file is deleted its link count is 0, though
    // `fstat` on the descriptor still succeeds.
    return _lock && ::fstat(_lock->Number(), &status) == 0 && status.st_nlink > 0;
}

bool DataFolder::Reclaim()
{
    const bool made = Create();
    CheckWritable();
    Lock();
    return made;
}

bool DataFolder::Create() const
{
    std::error_code error;
    const bool made = std::filesystem::create_directories(_path, error);
    if (error)
        throw std::system_error(error, "cannot create the data folder " + _path);
    return made;
}

void DataFolder::CheckWritable() const
{
    if (::access(_path.c_str(), R_OK | W_OK | X_OK) != 0)
        ThrowFolderError("write to", _path);
}

/// A lock that was not taken is not kept, so that IsHeld stays false.
void DataFolder::Lock()
{
    try {
        TakeLock();
    } catch (...) {
        _lock.reset();
        throw;
    }
}

/// The system drops the lock when the process ends, however it ends, so a crash never leaves the folder held.
void DataFolder::TakeLock()
{
    // On a reclaim, `emplace` destroys the old descriptor first, which closes the old lock file.
    const FileDescriptor& lock = _lock.emplace(PathOf(LOCK_FILE_NAME), O_RDWR | O_CREAT);
    if (!lock.IsOpen())
        ThrowFolderError("write to", _path);
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of waiting for its
    // holder to end.
    if (::flock(lock.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error("another running copy of the game holds the data folder " + _path);
    ThrowFolderError("lock", _path);
}

} // namespace Platform
