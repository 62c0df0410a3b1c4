#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr mode_t OWNER_READ_WRITE = S_IRUSR | S_IWUSR;

} // namespace

// Close-on-exec, or a browser opened from the game would inherit the data folder's lock.
FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _number(::open(path.c_str(), flags | O_CLOEXEC, OWNER_READ_WRITE))
{
}

FileDescriptor::~FileDescriptor()
{
    if (IsOpen())
        ::close(_number);
}

} // namespace Platform
