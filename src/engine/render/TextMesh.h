#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Engine {

/// A text in the world, centred on its object in the object's x-y plane and read looking along its forward.
class TextMesh : public Renderer {
public:
    /// One canvas unit of the style is `unitSize` local units. It is sharpest where the style's size is about the
    /// height in pixels at which it appears on a screen 540 wide.
    explicit TextMesh(const TextStyle& style, float unitSize = 0.01F, std::string_view text = {});

    const std::string& GetText() const { return _block.GetText(); }
    void SetText(std::string_view text) { _block.SetText(text); }
    Color GetColor() const { return _block.Style().color; }
    void SetColor(Color color) { _block.SetColor(color); }
    /// For the box and the style.
    TextBlock& Block() { return _block; }

    void Enqueue(const CameraView& view, RenderQueue& queue) override;
    void Draw(CameraView& view, int piece) override;

    float opacity = 1;
    /// Ignores its object's rotation, and takes the scale along x for both axes: a parent's stretch does not reach it.
    bool faceCamera = false;
    /// Fades away in the fog, as the block that it is written on does.
    bool fogged = false;
    /// Canvas units across the top of the screen that it keeps out of, for what is shown there: it is hidden while
    /// its capitals reach into them, and fades in over the next CLEARING_UNITS.
    float clearOfTop = 0;
    static constexpr float CLEARING_UNITS = 40;

private:
    float ClearnessBelowTop(const CameraView& view, const Mat4& pose);

    TextBlock _block;
    float _unitSize;
};

} // namespace Engine
