#pragma once

#include "run/attack/CharacterAttackPropertyBase.h"

class BeamLineEffect;

/// The attack styles that shine beams: each shot damages every block that a beam rests on. They differ only in where
/// their beams are and in what the pick-ups make of them.
class BeamAttack : public CharacterAttackPropertyBase {
public:
    /// The ship's child that holds the two beams of the three-way pick-up.
    static constexpr std::string_view ITEM_BEAM_ROOT = "FX_item_beam";

    struct Style {
        /// The ship's child that holds the main beams.
        std::string_view mainBeamRoot;
        /// Each sub muzzle holds one more main beam.
        bool usesSubMuzzles = false;
        /// The width under a power-up.
        float itemWidth = 1;
        /// The texture's scale (if that changes) and scroll speed under a speed-up.
        std::optional<float> itemBeamScale{};
        float itemUVTime = 0;
    };

    explicit BeamAttack(Style style) : _style(style) {}

    void SetThreeWayItemUseState(bool usingFlag) override;
    void SetPoweUpItemUseState(bool usingFlag) override;
    void SetSpeedUpItemUseState(bool usingFlag) override;
    void SetPowerUpAndSpeedUpItemUseState(bool usingFlag) override;

    void Init() override;
    void InitForRestart() override { InitBeamEffect(); }
    void ProcessDead() override;
    void MakeBullet(const std::string& path) override;

private:
    using Beams = std::vector<BeamLineEffect*>;

    void CollectBeams();
    /// Takes back whatever the pick-ups have made of the beams.
    void InitBeamEffect();
    void SetBeamEffectEnableState(bool enabled);
    void SetWidened(bool widened);
    void SetQuickened(bool quickened);
    void Strike(const Beams& beams) const;

    Style _style;
    Beams _beamEffectList;
    Beams _itemBeamEffectList;
    Beams _allBeams;
    float _initWidth = 0;
    float _initBeamScale = 0;
    float _initUVTime = 0;
};
