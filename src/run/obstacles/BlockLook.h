#pragma once

#include "foundation/Prelude.h"

/// How a block shows its hit points. `fraction` is their share of the row's standard hit points, at most 1.
namespace BlockLook {

inline constexpr float MIN_HEIGHT_FOR_OBSTACLE = 0.6F;
inline constexpr float MAX_HEIGHT_FOR_OBSTACLE = 2.3F;
/// The local scale of the number at rest.
inline const Vec3 originFontSize{1, 1.5F, 1};

/// Green when weak, through yellow and orange to red.
Color ColorAt(float fraction);
/// The local y scale.
float HeightAt(float fraction);

/// The swelling of the number after a hit.
class NumberPop {
public:
    void Restart();
    void Stop() { *this = {}; }
    bool IsRunning() const { return _processFontEffectFlag; }
    /// Returns the number's scale.
    Vec3 Advance(float seconds);

private:
    bool _processFontEffectFlag = false;
    bool _firestHlafFontEffectEndFlag = false;
    float _fontEffectDurationTime = 0;
};

} // namespace BlockLook
