#pragma once

#include "engine/render/TextureAtlas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The borders of a sprite that keep their size while its middle stretches, in canvas units.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A tinted sprite, or a plain rectangle when it has none.
class Image : public Graphic {
public:
    explicit Image(const Sprite* sprite = nullptr, Color color = {}) : Graphic(true), _sprite(sprite), _color(color) {}

    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    /// Multiplies the colour at the bottom edge, for a gradient.
    void SetFootTint(Color tint) { _footTint = tint; }

    /// Borders shrink together in a rectangle that is too small for them.
    void SetSlice(const Slice& slice) { _slice = slice; }
    /// Fits the sprite into the rectangle instead of stretching it; without a sprite nothing is shown then.
    void SetKeepAspect(bool keepAspect) { _keepAspect = keepAspect; }

    /// How much of the width is shown, from the left: 0..1. A sliced image keeps its right border.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void Prepare(Vec2 size) override { RegionFor(size); }
    void Draw(DrawList& list, const Paint& paint) override;

private:
    TextureRegion RegionFor(Vec2 drawnSize) const;

    const Sprite* _sprite;
    Color _color;
    Color _footTint;
    Slice _slice;
    bool _keepAspect = false;
    float _fill = 1;
};

} // namespace Engine
