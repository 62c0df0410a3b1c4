#pragma once

#include <string_view>

namespace Content {

/// The unit shop copies its gun cells from one that is built from this.
inline constexpr std::string_view GUN_CELL_TEMPLATE = "UI/Prefabs/Lobby/Shop_Gun";

} // namespace Content
