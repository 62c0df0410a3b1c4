#pragma once

#include "engine/core/Pinned.h"
#include "engine/render/Bitmap.h"

#include <string>

namespace Engine {

struct AnimatedBitmap {
    std::vector<Bitmap> frames;
    float secondsPerFrame = 0.1F;
};

/// Reads picture files. One that cannot be read gives an empty result. Called on the main thread.
class IPictureDecoder : Pinned {
public:
    virtual ~IPictureDecoder() = default;

    /// An SVG is drawn at `scale` times its own size; a PNG comes as it is.
    virtual Bitmap Decode(const std::string& file, float scale) = 0;
    virtual AnimatedBitmap DecodeAnimation(const std::string& file) = 0;
};

} // namespace Engine
