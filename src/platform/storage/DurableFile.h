#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A file that is only ever replaced as a whole, so that a crash, a power cut or a full disk leaves either the old
/// content or the new. The content before the last write is kept beside it as "<path>.bak".
///
/// Any thread may use it, one at a time. Failures throw `std::system_error`, whose text names the file.
class DurableFile {
public:
    explicit DurableFile(std::string path);

    const std::string& Path() const { return _path; }
    std::string BackupPath() const { return _path + ".bak"; }

    /// The content, or nothing when there is no such file.
    std::optional<std::string> Read() const;
    std::optional<std::string> ReadBackup() const;

    /// Returns once the content is on the disk. The file's folder must exist.
    void Write(std::string_view content) const;
    /// The same, but the backup stays as it is and the present content is dropped: for when that is damaged.
    void WriteKeepingBackup(std::string_view content) const;

    /// Moves a damaged file to an unused name beside it, so that it never becomes the backup, and returns that path.
    std::string SetAside() const;
    std::string SetBackupAside() const;

private:
    void Replace(std::string_view content, bool keepBackup) const;

    std::string _path;
};

} // namespace Platform
