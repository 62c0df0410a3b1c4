#pragma once

#include "engine/render/IPictureDecoder.h"

namespace Platform {

/// Reads SVG, PNG and GIF files through SDL2_image. It needs no window.
class PictureDecoder final : public Engine::IPictureDecoder {
public:
    Engine::Bitmap Decode(const std::string& file, float scale) override;
    Engine::AnimatedBitmap DecodeAnimation(const std::string& file) override;
};

} // namespace Platform
