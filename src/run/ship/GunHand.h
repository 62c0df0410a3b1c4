#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

#include <map>

/// One character's gun models by weapon TID.
using GunModels = std::map<int, Ref<SceneObject>>;
using GunModelsByOwner = std::map<ECharacter, GunModels>;

/// The hand of a character's model, in the lobby or in the run. It holds all of that character's guns and shows one.
class GunHand {
public:
    /// Puts the owner's guns into the descendant of `model` that is tagged as its weapon hand.
    void Mount(SceneObject& model, const GunModelsByOwner& allGuns, ECharacter owner);
    /// Shows that gun alone and returns its muzzle; null when the hand does not hold it.
    SceneObject* Show(int weaponTid) const;

private:
    GunModels _weaponDic;
};
