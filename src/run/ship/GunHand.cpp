/*
 * Hangs one character's guns on the hand of its model and switches between them. Mount must run
 * before Show, which looks among the guns that Mount has stored.
 */
#include "run/ship/GunHand.h"

#include "foundation/TagAndLayerInfo.h"

namespace {

/// The last object at or below `root` whose name or tag is `value`.
SceneObject* FindLastBelow(SceneObject& root, const std::string& (SceneObject::*label)() const, std::string_view value)
{
    SceneObject* found = nullptr;
    // A later match replaces an earlier one, and no match leaves null. Inactive objects count too,
    // so a hidden part can be found.
    root.Visit(ESearch::IncludeInactive, [&](SceneObject& object) {
        if ((object.*label)() == value)
            found = &object;
    });
    return found;
}

} // namespace

void GunHand::Mount(SceneObject& model, const GunModelsByOwner& allGuns, ECharacter owner)
{
    const auto guns = allGuns.find(owner);
    // The hand then stays as it was; if it is still empty, Show returns null and the ship fires
    // from its own position.
    if (guns == allGuns.end()) {
        Log::Error("무기생성 루틴에 문제 발생");
        return;
    }
    _weaponDic = guns->second;
    SceneObject* hand = FindLastBelow(model, &SceneObject::Tag, TagAndLayerInfo::WeaponHand);
    for (const auto& [tid, gun] : _weaponDic) {
        gun->SetParent(hand, EKeep::LocalPose);
        // Clears whatever pose the gun had, so that it sits exactly at the hand.
        gun->SetLocalPosition(Vec3(0)).SetLocalRotation(NO_ROTATION).SetLocalScale(Vec3(1));
    }
}

SceneObject* GunHand::Show(int weaponTid) const
{
    // An unknown TID hides all the guns.
    for (const auto& [tid, gun] : _weaponDic)
        gun->SetActive(tid == weaponTid);
    const auto shown = _weaponDic.find(weaponTid);
    return shown == _weaponDic.end() ? nullptr : FindLastBelow(*shown->second, &SceneObject::Name, "Fire_Point");
}
