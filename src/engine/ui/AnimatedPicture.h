#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

/// Loops the frames of an animated picture file, in unscaled time. The file is decoded when it is first drawn.
class AnimatedPicture : public Graphic {
public:
    AnimatedPicture() : Graphic(true) {}

    /// A path under the asset folder with its extension, such as "Promo/Lumaris.gif".
    const std::string& FileName() const { return _fileName; }
    void SetFileName(std::string fileName) { _fileName = std::move(fileName); }

    /// Starts from the first frame; until then nothing is shown.
    void Play();
    bool IsPlaying() const { return _playing; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    void Draw(DrawList& list, const Paint& paint) override;

private:
    std::string _fileName;
    Color _color;
    bool _playing = false;
    double _startTime = 0;
};

} // namespace Engine
