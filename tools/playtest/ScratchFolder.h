#pragma once

#include "engine/core/Pinned.h"

#include <string>

namespace Playtest {

/// A new, empty folder for a throwaway game's data. It is removed with this object.
class ScratchFolder : Engine::Pinned {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Playtest
