/*
 * Builds the text styles that widgets hand to Label; Gold starts from Heading and so shares its
 * outline.
 */
#include "content/ui/Theme.h"

namespace Content::Theme {

TextStyle Heading(float size, Color color)
{
    // A tenth of the size, within 2..5: size 30 gives 3 and a drop of 2.25.
    const float outline = std::clamp(size / 10, 2.0F, 5.0F);
    return {.size = size, .color = color, .outlineWidth = outline, .outlineColor = INK, .dropDepth = outline * 0.75F};
}

TextStyle Gold(float size)
{
    TextStyle style = Heading(size, Color::FromHex(0xFFF08A));
    style.footTint = Color::FromHex(0xFFBC40);
    return style;
}

TextStyle Plain(float size, Color color)
{
    return {.size = size, .color = color};
}

TextStyle Body(float size, Color color)
{
    return {.size = size, .wrap = true, .heavy = false, .color = color};
}

} // namespace Content::Theme
