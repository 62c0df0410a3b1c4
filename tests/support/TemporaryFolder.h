#pragma once

#include "engine/core/Pinned.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

/// A new, empty folder that is removed again with everything in it.
class TemporaryFolder : Engine::Pinned {
public:
    TemporaryFolder()
    {
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make " + _path);
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path = testing::TempDir() + "korvani-XXXXXX";
};
