#pragma once

#include "engine/render/IPictureDecoder.h"

struct GifFileType;

namespace Platform {

/// Reads a GIF through giflib as it plays. Each frame is painted over the one before; interlaced files are refused.
class GifReader final : public Engine::IAnimationReader {
public:
    explicit GifReader(std::string file) : _file(std::move(file)) {}

    std::optional<Engine::AnimationFrame> Next() override;

private:
    struct Close {
        void operator()(GifFileType* gif) const;
    };

    bool Open();
    bool ReadFrame();
    bool ReadExtension();
    bool PaintImage();

    std::string _file;
    std::unique_ptr<GifFileType, Close> _gif;
    Engine::AnimationFrame _frame;
    /// The colour of the frame in hand that lets the one before show through.
    int _clearIndex = -1;
};

} // namespace Platform
