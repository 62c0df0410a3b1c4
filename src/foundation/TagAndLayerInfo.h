#pragma once

#include <string_view>

/// The physics layers and scene tags by which components find each other.
namespace TagAndLayerInfo {

inline constexpr int BattleShip = 8;
inline constexpr int Obstacle = 9;
inline constexpr int BackGround = 10;

inline constexpr std::string_view MainUITag = "MainUI";
inline constexpr std::string_view InGameUITag = "InGameUI";
inline constexpr std::string_view SceneLoaderUI = "SceneLoaderUI";
inline constexpr std::string_view PerspectiveMainUITag = "PerspectiveMainUI"; ///< The lobby's side panel.
inline constexpr std::string_view DragonUITag = "DragonUI";
inline constexpr std::string_view InGameRootTag = "InGameRoot";
inline constexpr std::string_view DebugUI = "DebugUI";
inline constexpr std::string_view WeaponHand = "WeaponHand"; ///< The bone that carries the gun model.
inline constexpr std::string_view ItemEffect = "ItemEffect";
inline constexpr std::string_view InGameCamera = "InGameCamera";
inline constexpr std::string_view DragonCamera = "DragonCamera";
inline constexpr std::string_view DragonSelection = "DragonSelection";

} // namespace TagAndLayerInfo
