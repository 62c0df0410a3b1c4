#pragma once

#include "foundation/core/Singleton.h"

#include <array>
#include <numeric>

/// The digit characters with which scores are written.
class StringToIntDic : public Generic::Singleton<StringToIntDic> {
public:
    /// By the digit's value.
    std::array<char, 10> StringToIntDIc{};

    void Init() { std::iota(StringToIntDIc.begin(), StringToIntDIc.end(), '0'); }
};
