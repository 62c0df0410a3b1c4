/*
 * Fits a text into a box and writes its glyphs, placed in canvas units, into the caller's layout.
 * Set chooses where the shaped lines come from: texts made only of number characters are assembled
 * from cached ones, wrapping texts in a box of limited width go through Wrap, and the rest is
 * shaped without a width limit. Shaped lines are measured in ems; FitAndPlace picks the size and
 * scales them by it. Changing the language raises the revision, by which holders of a layout can
 * tell that it is out of date.
 */
#include "engine/text/Typesetter.h"

#include "engine/core/Host.h"

namespace Engine {

namespace {

constexpr float MIN_LINE_PITCH = 1.2F;
constexpr float MIN_GAP_BETWEEN_LINES = 0.1F;
constexpr float DEFAULT_MIN_SIZE_RATIO = 0.6F;
constexpr float WRAP_SHRINK_RATIO = 0.94F;
constexpr float FIT_TOLERANCE = 0.999F;
constexpr int BALANCING_STEPS = 4;
constexpr std::size_t USUAL_NUMBER_LENGTH = 8;

/// The fonts' own line heights allow for the tallest stack of marks that their script can form. Going by the ink keeps
/// lines close unless they do hold such marks.
float LinePitch(const ShapedText& text)
{
    // The neediest pair of neighbouring lines sets the pitch of the whole block. A descent of 0.25
    // above an ascent of 0.9 asks for 0.25 + 0.1 + 0.9 = 1.25 ems, which beats the minimum of 1.2.
    float pitch = MIN_LINE_PITCH;
    for (std::size_t line = 1; line < text.lines.size(); ++line)
        pitch = std::max(pitch, text.lines[line - 1].descent + MIN_GAP_BETWEEN_LINES + text.lines[line].ascent);
    return pitch;
}

float WidestLine(const ShapedText& text)
{
    float width = 0;
    for (const ShapedLine& line : text.lines)
        width = std::max(width, line.width);
    return width;
}

/// From the first baseline to the last.
float BaselineSpan(const ShapedText& text)
{
    return LinePitch(text) * std::max(static_cast<float>(text.lines.size()) - 1, 0.0F);
}

float OutlineEms(const TextStyle& style)
{
    return style.outlineWidth / style.size;
}

float SmallestSize(const TextStyle& style)
{
    // A smallest size above the normal one is cut to it, because std::clamp in FitAndPlace needs
    // its lower bound not to exceed the upper.
    return style.minSize > 0 ? std::min(style.minSize, style.size) : style.size * DEFAULT_MIN_SIZE_RATIO;
}

float LargestSizeThatFits(const ShapedText& text, const TextStyle& style, Vec2 room)
{
    // The outline sticks out on both sides, and the height is the span of baselines plus one em.
    // Two lines at a pitch of 1.2, 7.5 ems wide with an outline of 0.25, in a room of 200 by 66:
    // 200 / 8 = 25 and 66 / 2.2 = 30, so the width decides and the result is 25.
    return std::min(room.x / (WidestLine(text) + 2 * OutlineEms(style)), room.y / (BaselineSpan(text) + 1));
}

/// Where a line starts, in canvas units from the box's centre. Lines that run from the right end flush with each
/// other on that side, also in a block that stands at the left.
float LineStart(const ShapedLine& line, float blockWidth, const TextStyle& style, float boxWidth, float size)
{
    // For a box without a width limit boxWidth is 0, so text aligned left starts at the origin and
    // text aligned right ends there, moved by the outline.
    const float edge = boxWidth / 2 - OutlineEms(style) * size;
    switch (style.align) {
    case EAlign::Left: return (line.rightToLeft ? (blockWidth - line.width) * size : 0) - edge;
    case EAlign::Right: return edge - line.width * size;
    case EAlign::Centre: break;
    }
    return -line.width * size / 2;
}

void FitAndPlace(const ShapedText& text, const TextStyle& style, Vec2 box, Vec2 room, TextLayout& layout)
{
    const float fitting = LargestSizeThatFits(text, style, room);
    const float size = std::clamp(fitting, SmallestSize(style), style.size);
    layout.size = size;
    // Only a size held up by the lower bound can exceed the fitting one. The tolerance forgives
    // rounding: at a smallest size of 14.4, a fitting size of 14.39 still counts as fitting.
    layout.overflows = fitting < size * FIT_TOLERANCE;
    layout.hasMissingGlyphs = text.hasMissingGlyphs;

    const float blockWidth = WidestLine(text);
    const float pitch = LinePitch(text) * size;
    // Centres the block from the top of the first line's capitals to the last baseline, with y
    // pointing up. Two lines at size 20 and a pitch of 1.2 have baselines at (1.2 - 0.7) / 2 * 20
    // = 5 and 5 - 24 = -19; the capitals reach 5 + 14 = 19.
    float baseline = (BaselineSpan(text) - Typesetter::CAP_HEIGHT) / 2 * size;
    for (const ShapedLine& line : text.lines) {
        const Vec2 origin(LineStart(line, blockWidth, style, box.x, size), baseline);
        for (const ShapedGlyph& glyph : line.glyphs)
            layout.glyphs.push_back({glyph.id, origin + glyph.position * size, baseline});
        baseline -= pitch;
    }
}

} // namespace

void Typesetter::SetLanguage(std::string_view tag)
{
    if (tag == _language)
        return;
    _language = tag;
    ++_revision;
}

void Typesetter::Set(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout)
{
    // Emptied before the early return, so a text that cannot be set leaves no glyphs and no flags.
    // `size` keeps its former value then.
    layout.glyphs.clear();
    layout.glyphs.reserve(USUAL_NUMBER_LENGTH);
    layout.overflows = layout.hasMissingGlyphs = false;
    if (text.empty() || style.size <= 0 || !CurrentHost().text)
        return;

    const Vec2 room(box.x > 0 ? box.x : UNLIMITED, box.y > 0 ? box.y : UNLIMITED);
    // Tested before wrapping, so a text of number characters alone stays on one line even in a
    // style that wraps.
    if (text.find_first_not_of(NUMBER_CHARACTERS) == std::string_view::npos)
        FitAndPlace(ShapeNumber(text, style.heavy), style, box, room, layout);
    else if (style.wrap && box.x > 0)
        FitAndPlace(Wrap(text, style, room), style, box, room, layout);
    else
        FitAndPlace(Shape(text, style.heavy, UNLIMITED), style, box, room, layout);
}

// The result is a member that the next call overwrites, so it has to be used up before then.
const ShapedText& Typesetter::ShapeNumber(std::string_view text, bool heavy)
{
    NumberFace& face = _numberFaces[heavy ? 1 : 0];
    // Filled at the first use of each face, in the order of NUMBER_CHARACTERS, so that a
    // character's index there is also its index in the face.
    for (std::size_t character = face.size(); character < NUMBER_CHARACTERS.size(); ++character)
        face.push_back(Shape(NUMBER_CHARACTERS.substr(character, 1), heavy, UNLIMITED).lines.at(0));

    ShapedLine& line = _number.lines.front();
    line.glyphs.clear();
    line.glyphs.reserve(USUAL_NUMBER_LENGTH);
    line.width = 0;
    for (const char character : text) {
        // The index is not checked: Set lets only texts made of NUMBER_CHARACTERS come here.
        const ShapedLine& shaped = face[NUMBER_CHARACTERS.find(character)];
        for (const ShapedGlyph& glyph : shaped.glyphs)
            line.glyphs.push_back({glyph.id, glyph.position + Vec2(line.width, 0)});
        line.width += shaped.width;
    }
    return _number;
}

ShapedText Typesetter::Shape(std::string_view text, bool heavy, float wrapWidth) const
{
    return CurrentHost().text->Shape({text, _language, heavy, wrapWidth});
}

ShapedText Typesetter::Wrap(std::string_view text, const TextStyle& style, Vec2 room) const
{
    const float smallest = SmallestSize(style);
    // Tries ever smaller sizes, as a smaller one gets more ems into a line: 24, 22.56, 21.21 and
    // so on down to 14.4 if no smallest size is given. std::max ends on exactly `smallest`, so the
    // comparison for equality below is met and the loop ends.
    for (float size = style.size;; size = std::max(size * WRAP_SHRINK_RATIO, smallest)) {
        ShapedText wrapped = Shape(text, style.heavy, room.x / size - 2 * OutlineEms(style));
        // The step only decides where lines break. FitAndPlace works out the size afresh from
        // these lines, and it may come out above the step.
        if (size == smallest || LargestSizeThatFits(wrapped, style, room) >= size * FIT_TOLERANCE)
            return style.align == EAlign::Centre ? Balance(text, style.heavy, std::move(wrapped)) : wrapped;
    }
}

/// Narrows the text as far as it goes without gaining a line, so that no word is left alone on the last one.
ShapedText Typesetter::Balance(std::string_view text, bool heavy, ShapedText wrapped) const
{
    // No more lines than the line feeds make means that nothing was broken for width, so there is
    // nothing to balance.
    if (wrapped.lines.size() <= static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1)
        return wrapped;

    // Bisects between half the present width and all of it. From 8 ems the first try is 6; if that
    // gains a line the next is 7, otherwise 5. Four steps narrow the gap from 4 ems to 0.25.
    float wideEnough = WidestLine(wrapped);
    float tooNarrow = wideEnough / 2;
    for (int step = 0; step < BALANCING_STEPS; ++step) {
        const float width = (wideEnough + tooNarrow) / 2;
        ShapedText narrower = Shape(text, heavy, width);
        // A wider pitch is refused too, since the same number of lines would then stand higher and
        // might no longer fit.
        if (narrower.lines.size() > wrapped.lines.size() || LinePitch(narrower) > LinePitch(wrapped)) {
            tooNarrow = width;
        } else {
            wideEnough = width;
            wrapped = std::move(narrower);
        }
    }
    return wrapped;
}

} // namespace Engine
