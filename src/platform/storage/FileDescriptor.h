#pragma once

#include <string>

namespace Platform {

/// An open file, closed when this goes out of scope.
class FileDescriptor {
public:
    /// Takes the flags of `open`. On failure `IsOpen` is false and `errno` says why.
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

} // namespace Platform
