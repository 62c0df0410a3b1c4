#pragma once

#include "engine/render/IPictureDecoder.h"

namespace Platform {

/// Reads SVG and PNG files through SDL2_image, and GIF files through GifReader. It needs no window.
class PictureDecoder final : public Engine::IPictureDecoder {
public:
    Engine::Bitmap Decode(const std::string& file, float scale) override;
    std::unique_ptr<Engine::IAnimationReader> OpenAnimation(const std::string& file) override;
};

} // namespace Platform
