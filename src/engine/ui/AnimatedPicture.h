#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

/// Loops the frames of an animated picture file, in unscaled time. Pictures of one file keep in step.
class AnimatedPicture : public Graphic {
public:
    AnimatedPicture() : Graphic(true) {}

    /// A path under the asset folder with its extension, such as "Promo/Lumaris.gif".
    void SetFileName(std::string fileName) { _fileName = std::move(fileName); }

    /// Until then nothing is shown.
    void Play() { _playing = true; }
    bool IsPlaying() const { return _playing; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    void Draw(DrawList& list, const Paint& paint) override;

private:
    std::string _fileName;
    Color _color;
    bool _playing = false;
};

} // namespace Engine
