#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A text that wraps or shrinks to fit its object's rectangle. It takes no input unless told to.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& style = {}, std::string_view text = {});

    const std::string& GetText() const { return _block.GetText(); }
    /// Costs a comparison when nothing changes.
    void SetText(std::string_view text) { _block.SetText(text); }

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }

    Color GetColor() const override { return Style().color; }
    void SetColor(Color color) override { _block.SetColor(color); }

    /// Even at its smallest size the text does not fit the rectangle.
    bool Overflows();
    bool HasMissingGlyphs() { return _block.HasMissingGlyphs(); }

    void Prepare(Vec2 size) override;
    void Draw(DrawList& list, const Paint& paint) override;

private:
    TextBlock _block;
};

} // namespace Engine
