/*
 * Passes the rectangle's size, style and opacity on to a TextBlock, which does the text work.
 */
#include "engine/ui/Text.h"

#include "engine/ui/LayoutBox.h"

namespace Engine {

Text::Text(const TextStyle& style, std::string_view text) : Graphic(false)
{
    _block.SetStyle(style);
    _block.SetText(text);
}

bool Text::Overflows()
{
    // The block may still hold another size, or none, if nothing has been drawn yet.
    _block.SetBox(LayoutBox::OnCanvas(Object()).size);
    return _block.Overflows();
}

void Text::Prepare(Vec2 size)
{
    _block.SetBox(size);
    _block.Prepare();
}

void Text::Draw(DrawList& list, const Paint& paint)
{
    constexpr float GREYED_OPACITY = 0.8F;
    _block.SetBox(paint.size);
    _block.Draw(list, paint.transform, paint.greyed ? paint.opacity * GREYED_OPACITY : paint.opacity);
}

} // namespace Engine
