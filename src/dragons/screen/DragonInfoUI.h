#pragma once

#include "dragons/pets/DragonProperty.h"
#include "foundation/Prelude.h"

class DragonInfoCell;

/// The dragon screen's three stat rows, and the level-up roll that they show. One stat always gains, each other with
/// some luck. The save holds the roll as waiting, and its gains reach the dragon's levels once it is confirmed.
class DragonInfoUI : public Component {
public:
    static constexpr std::size_t STAT_COUNT = static_cast<std::size_t>(EDragonStatus::Count);
    /// Levels gained, by `EDragonStatus`.
    using Gains = std::array<int, STAT_COUNT>;

    struct Wiring {
        Ref<DragonInfoCell> speedInfoCell;
        Ref<DragonInfoCell> powerInfoCell;
        Ref<DragonInfoCell> criticalInfoCell;
    };

    explicit DragonInfoUI(const Wiring& wiring);

    void Initialize();
    /// Null hides the panel.
    void ChangeDragon(const DragonProperty* dragonProperty);
    void UpdateUI(const DragonData& dragonData);

    /// Replaces the last roll, in the save too. `onFinish` runs when the rows show their gains.
    void Roll(const std::function<void()>& onFinish);
    /// Adds the waiting roll's gains to the dragon, once, and saves.
    void ConfirmRolliong();

    static Gains DrawGains();
    /// One gain, drawn by the weights of the level-up table.
    static int GetUpStateValue();
    /// The gain for a draw from 0 up to the sum of the weights.
    static int GetUpStateValue(int draw);
    static std::string_view GetStatusStrID(EDragonStatus dragonStatus);

private:
    std::array<Ref<DragonInfoCell>, STAT_COUNT> _dragonInfoCellList;
    Gains _upStatsValues{};
    std::optional<DragonProperty> _dragon;
};
