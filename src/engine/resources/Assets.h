#pragma once

#include <array>
#include <string>

namespace Engine {

/// A file under the asset folder. It is decoded by the device that uses it; its address identifies it for the
/// whole game.
struct Asset {
    /// The resource path, such as "UI/Icon/coin".
    std::string name;
    /// The file on disk.
    std::string file;
};

struct Sprite : Asset {
    static constexpr std::array EXTENSIONS{".svg", ".png"};
};

struct AudioClip : Asset {
    static constexpr std::array EXTENSIONS{".ogg", ".wav"};
};

} // namespace Engine
