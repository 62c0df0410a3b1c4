#pragma once

#include "foundation/Enums.h"

/// One running effect of a pick-up.
struct ItemEffectData {
    /// Seconds since it started.
    float RemainCooltime = 0;
    /// Seconds that it lasts.
    float ItemEffectMaxCool = 0;
    EItem ItemSort = EItem::PowerUp;
};
