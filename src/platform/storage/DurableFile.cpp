/*
 * Replaces a file by writing the new content to a temporary file beside it, syncing that and
 * renaming it over the old one. Before the rename, an ordinary write gives the old content the
 * backup's name. The folder is synced last, so that the change of names is on the disk too when
 * the write returns. A failed step throws `std::system_error` with the reason from `errno`.
 */
#include "platform/storage/DurableFile.h"

#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

[[noreturn]] void ThrowFileError(const char* action, const std::string& path)
{
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const FileDescriptor file(path, O_RDONLY);
    // Only a missing file counts as nothing. Any other reason, such as a lack of permission,
    // throws, so that the caller does not take the file for absent.
    if (!file.IsOpen() && errno == ENOENT)
        return std::nullopt;
    if (!file.IsOpen())
        ThrowFileError("read", path);

    std::string content;
    std::array<char, BUFSIZ> chunk{};
    // `read` gives 0 at the end of the file, which ends the loop, and -1 on an error, which enters
    // it. EINTR only means that a signal came first, so the read is tried again.
    while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowFileError("read", path);
    }
    return content;
}

void WriteAndSync(const std::string& path, std::string_view content)
{
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        ThrowFileError("write", path);

    while (!content.empty()) {
        const ssize_t count = ::write(file.Number(), content.data(), content.size());
        // `write` may take less than it was given: if 4 of 10 bytes went out, the other 6 go round
        // again.
        if (count >= 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowFileError("write", path);
    }
    // Without this the rename could reach the disk before the content, and a power cut would leave
    // the file's name on incomplete data.
    if (::fsync(file.Number()) != 0)
        ThrowFileError("write", path);
}

void RenameFile(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowFileError("rename", from);
}

/// A second name for the file, so that there is no moment without it. Only where the file system has no hard links
/// is the file moved instead.
void KeepAsBackup(const std::string& path, const std::string& backupPath)
{
    if (::access(path.c_str(), F_OK) != 0)
        return;
    ::unlink(backupPath.c_str());
    if (::link(path.c_str(), backupPath.c_str()) != 0)
        RenameFile(path, backupPath);
}

/// A rename only survives a power cut once the folder is on the disk too.
void SyncFolderOf(const std::string& path)
{
    const std::string folderPath = std::filesystem::absolute(path).parent_path();
    const FileDescriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder, and answer EINVAL.
    if (!folder.IsOpen() || (::fsync(folder.Number()) != 0 && errno != EINVAL))
        ThrowFileError("sync", folderPath);
}

std::string MoveToUnusedName(const std::string& path)
{
    std::string aside = path + ".damaged";
    // Earlier damaged files are kept: the second one becomes ".damaged-2", the third ".damaged-3".
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number)
        aside = path + ".damaged-" + std::to_string(number);
    RenameFile(path, aside);
    return aside;
}

} // namespace

DurableFile::DurableFile(std::string path) : _path(std::move(path)) {}

std::optional<std::string> DurableFile::Read() const
{
    return ReadWholeFile(_path);
}

std::optional<std::string> DurableFile::ReadBackup() const
{
    return ReadWholeFile(BackupPath());
}

void DurableFile::Write(std::string_view content) const
{
    Replace(content, false);
}

void DurableFile::WriteKeepingBackup(std::string_view content) const
{
    Replace(content, true);
}

void DurableFile::Replace(std::string_view content, bool keepBackup) const
{
    const std::string temporaryPath = _path + ".tmp";
    try {
        WriteAndSync(temporaryPath, content);
        // Take A in the file, Z in the backup and B to be written. Here A becomes the backup, and
        // the rename puts B in its place. With `keepBackup` the backup stays Z and the rename
        // drops A.
        if (!keepBackup)
            KeepAsBackup(_path, BackupPath());
        RenameFile(temporaryPath, _path);
    } catch (const std::system_error&) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    // Outside the `try`, since after the rename there is no temporary file left to remove.
    SyncFolderOf(_path);
}

std::string DurableFile::SetAside() const
{
    return MoveToUnusedName(_path);
}

std::string DurableFile::SetBackupAside() const
{
    return MoveToUnusedName(BackupPath());
}

} // namespace Platform
