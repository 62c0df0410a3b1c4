#pragma once

#include "run/attack/BeamAttack.h"
#include "run/attack/BulletAttack.h"

/// The eight characters' attack styles.

/// One bullet.
struct SheringAttack : BulletAttack {
    SheringAttack() : BulletAttack({.offsets = {0}}) {}
};

/// One bullet, from the right and the left in turn.
struct MingMingAttack : BulletAttack {
    MingMingAttack() : BulletAttack({.offsets = {0.1F}, .alternates = true}) {}
};

/// Two bullets side by side.
struct MiMiAttack : BulletAttack {
    MiMiAttack() : BulletAttack({.offsets = {-0.1F, 0.1F}}) {}
};

/// Two bullets side by side, and one from the parrot.
struct ChaChaAttack : BulletAttack {
    ChaChaAttack() : BulletAttack({.offsets = {-0.1F, 0.1F}, .usesSubMuzzle = true}) {}
};

/// Three beams.
struct MingKuAttack : BeamAttack {
    static constexpr std::string_view BEAM_ROOT = "FX_plasma_beam_red_3Way";

    MingKuAttack() : BeamAttack({.mainBeamRoot = BEAM_ROOT, .itemWidth = 1.5F, .itemUVTime = -10}) {}
};

/// Two beams.
struct LuciaAttack : BeamAttack {
    static constexpr std::string_view BEAM_ROOT = "FX_plasma_beam_blue_2Way";

    LuciaAttack() : BeamAttack({.mainBeamRoot = BEAM_ROOT, .itemWidth = 1.7F, .itemUVTime = -10}) {}
};

/// One beam from the gun, and one from each orb.
struct AskaAttack : BeamAttack {
    static constexpr std::string_view BEAM_ROOT = "FX_plasma_beam_red";

    AskaAttack()
        : BeamAttack({.mainBeamRoot = BEAM_ROOT,
                      .usesSubMuzzles = true,
                      .itemWidth = 0.7F,
                      .itemBeamScale = 3,
                      .itemUVTime = -50})
    {
    }
};

/// BoomShaka's one beam.
struct ArabAttack : BeamAttack {
    static constexpr std::string_view BEAM_ROOT = "FX_plasma_beam_green";

    ArabAttack() : BeamAttack({.mainBeamRoot = BEAM_ROOT, .itemWidth = 0.7F, .itemBeamScale = 3, .itemUVTime = -50}) {}
};

/// A new attack style for a playable character, with its `CharSort` set.
std::unique_ptr<CharacterAttackPropertyBase> MakeAttackStyle(ECharacter character);

/// The name of a playable character's ship under the run's root.
std::string_view ShipNameOf(ECharacter character);
