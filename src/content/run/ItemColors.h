#pragma once

#include "content/models/Palette.h"
#include "foundation/Enums.h"

namespace Content {

/// The colour that a pick-up shares with the aura that it gives the ship.
constexpr Engine::Color ColorOfItem(EItem kind)
{
    switch (kind) {
    case EItem::PowerUp: return Palette::CORAL;
    case EItem::SpeedUp: return Engine::Color::FromHex(0x2E7BFF);
    case EItem::PowerAndSpeedUp: return Palette::SUN;
    case EItem::TwoWay: return Palette::MINT;
    default: return Palette::PINK;
    }
}

} // namespace Content
