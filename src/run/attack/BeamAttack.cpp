/*
 * Keeps a ship's beams and treats a shot as damage to whatever they rest on. Init gathers the
 * beams, hides them and notes their normal width, scale and scroll speed; the pick-ups then switch
 * all beams between those values and the style's own. A shot lights the main beams, and death
 * hides them and the item beams again.
 */
#include "run/attack/BeamAttack.h"

#include "run/attack/BeamLineEffect.h"
#include "run/obstacles/Obstacle.h"
#include "run/ship/CharacterInGame.h"

void BeamAttack::SetThreeWayItemUseState(bool usingFlag)
{
    // The base sets the flag that MakeBullet reads to decide whether the item beams strike too.
    CharacterAttackPropertyBase::SetThreeWayItemUseState(usingFlag);
    for (BeamLineEffect* beam : _itemBeamEffectList)
        beam->Object().SetActive(usingFlag);
}

void BeamAttack::SetPoweUpItemUseState(bool usingFlag)
{
    CharacterAttackPropertyBase::SetPoweUpItemUseState(usingFlag);
    SetWidened(usingFlag);
}

void BeamAttack::SetSpeedUpItemUseState(bool usingFlag)
{
    SetQuickened(usingFlag);
}

void BeamAttack::SetPowerUpAndSpeedUpItemUseState(bool usingFlag)
{
    CharacterAttackPropertyBase::SetPowerUpAndSpeedUpItemUseState(usingFlag);
    SetQuickened(usingFlag);
    SetWidened(usingFlag);
}

void BeamAttack::Init()
{
    CharacterAttackPropertyBase::Init();
    // The beams are gathered before they are hidden, because the search finds active ones only. It
    // also needs the ship that the base Init looks up.
    CollectBeams();
    SetThreeWayItemUseState(false);
    SetBeamEffectEnableState(false);

    // The first main beam gives the normal values for all beams, item beams included, so there
    // must be at least one: at(0) throws on an empty list.
    const BeamLineEffect& first = *_beamEffectList.at(0);
    _initWidth = first.GetBeamWidth();
    _initBeamScale = first.beamScale;
    _initUVTime = first.UVTime;
}

void BeamAttack::InitBeamEffect()
{
    SetQuickened(false);
    SetWidened(false);
}

void BeamAttack::ProcessDead()
{
    SetBeamEffectEnableState(false);
    SetThreeWayItemUseState(false);
}

void BeamAttack::MakeBullet(const std::string& /*path*/)
{
    SetBeamEffectEnableState(true);
    Strike(_beamEffectList);
    if (ThreeWayItemUseFlag())
        Strike(_itemBeamEffectList);
}

void BeamAttack::CollectBeams()
{
    const SceneObject& ship = Ship().Object();
    _beamEffectList = ship.Child(_style.mainBeamRoot).FindAllInChildren<BeamLineEffect>(ESearch::ActiveOnly);
    if (_style.usesSubMuzzles) {
        for (const Ref<SceneObject>& muzzle : Ship().SubFirePointList)
            _beamEffectList.push_back(&muzzle->GetInChildren<BeamLineEffect>());
    }
    _itemBeamEffectList = ship.Child(ITEM_BEAM_ROOT).FindAllInChildren<BeamLineEffect>(ESearch::ActiveOnly);

    _allBeams = _beamEffectList;
    _allBeams.insert(_allBeams.end(), _itemBeamEffectList.begin(), _itemBeamEffectList.end());
}

void BeamAttack::SetBeamEffectEnableState(bool enabled)
{
    for (BeamLineEffect* beam : _beamEffectList)
        beam->Object().SetActive(enabled);
}

void BeamAttack::SetWidened(bool widened)
{
    const float width = widened ? _style.itemWidth : _initWidth;
    for (BeamLineEffect* beam : _allBeams)
        beam->ModifyWidthOfBeamEffect(width, width);
}

void BeamAttack::SetQuickened(bool quickened)
{
    for (BeamLineEffect* beam : _allBeams) {
        beam->UVTime = quickened ? _style.itemUVTime : _initUVTime;
        // LuciaAttack sets no scale, so a speed-up changes only its scroll speed, to -10.
        if (_style.itemBeamScale)
            beam->beamScale = quickened ? *_style.itemBeamScale : _initBeamScale;
    }
}

void BeamAttack::Strike(const Beams& beams) const
{
    const int damage = Ship().GetBulletDamge();
    // Two beams that rest on one block hit it twice, each with the full damage.
    for (const BeamLineEffect* beam : beams) {
        if (Obstacle* block = beam->GetCurrentHitObstacle())
            block->GetHit(damage);
    }
}
