#pragma once

#include <cstdint>

namespace Engine {

/// A set of physics layers, one bit each.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << static_cast<unsigned>(layer);
}

} // namespace Engine
