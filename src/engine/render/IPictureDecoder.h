#pragma once

#include "engine/core/Pinned.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct AnimationFrame {
    Bitmap bitmap;
    float seconds = 0.1F;
};

/// An open animation, whose frames are all of one size.
class IAnimationReader : Pinned {
public:
    virtual ~IAnimationReader() = default;

    /// The first frame follows the last. Nothing when the file cannot be read.
    virtual std::optional<AnimationFrame> Next() = 0;
};

/// Reads picture files. One that cannot be read gives an empty result. Called on the main thread.
class IPictureDecoder : Pinned {
public:
    virtual ~IPictureDecoder() = default;

    /// An SVG is drawn at `scale` times its own size; a PNG comes as it is.
    virtual Bitmap Decode(const std::string& file, float scale) = 0;
    virtual std::unique_ptr<IAnimationReader> OpenAnimation(const std::string& file) = 0;
};

} // namespace Engine
