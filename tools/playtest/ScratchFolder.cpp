/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "playtest/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Playtest {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "korvani-XXXXXX")
{
    // mkdtemp writes the final name over the six X's in _path itself.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
}

ScratchFolder::~ScratchFolder()
{
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Playtest
