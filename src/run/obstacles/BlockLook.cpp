#include "run/obstacles/BlockLook.h"

#include <array>

namespace BlockLook {
namespace {

struct ColorStop {
    float fraction;
    Color color;
};

constexpr Color colorGreen = Color::FromBytes(0, 160, 30);
constexpr Color colorYellow = Color::FromBytes(255, 237, 0);
constexpr Color colorYellowRed = Color::FromBytes(255, 90, 0);
constexpr Color colorRed = Color::FromBytes(186, 28, 10);
constexpr std::array<ColorStop, 4> HP_COLORS{
    {{0.4F, colorGreen}, {0.6F, colorYellow}, {0.9F, colorYellowRed}, {1.0F, colorRed}}};

constexpr float HALF_EFFECT_DURATION = 0.1F;
const Vec3 destFontSize{1.4F, 2.7F, 1};

} // namespace

Color ColorAt(float fraction)
{
    for (std::size_t index = 1; index < HP_COLORS.size(); ++index) {
        const ColorStop& low = HP_COLORS[index - 1];
        const ColorStop& high = HP_COLORS[index];
        if (fraction < high.fraction)
            return Lerp(low.color, high.color, (fraction - low.fraction) / (high.fraction - low.fraction));
    }
    return HP_COLORS.back().color;
}

float HeightAt(float fraction)
{
    return Lerp(MIN_HEIGHT_FOR_OBSTACLE, MAX_HEIGHT_FOR_OBSTACLE, fraction);
}

void NumberPop::Restart()
{
    Stop();
    _processFontEffectFlag = true;
}

/// The peak is held for the first frame past the half. The second half counts from the pop's start, so the frame after
/// the peak is already halfway down: the number snaps back rather than sinks.
Vec3 NumberPop::Advance(float seconds)
{
    _fontEffectDurationTime += seconds;
    if (_fontEffectDurationTime <= HALF_EFFECT_DURATION)
        return Lerp(originFontSize, destFontSize, _fontEffectDurationTime / HALF_EFFECT_DURATION);
    if (!std::exchange(_firestHlafFontEffectEndFlag, true)) {
        _fontEffectDurationTime = HALF_EFFECT_DURATION;
        return destFontSize;
    }
    if (_fontEffectDurationTime <= 2 * HALF_EFFECT_DURATION)
        return Lerp(destFontSize, originFontSize, _fontEffectDurationTime / (2 * HALF_EFFECT_DURATION));
    Stop();
    return originFontSize;
}

} // namespace BlockLook
