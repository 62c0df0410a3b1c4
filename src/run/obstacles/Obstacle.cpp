/*
 * Takes a block through its pooled life. Load caches its parts and size once; OnActivated wipes
 * what the last use left behind; Init sets the hit points and starts any slide; OnDeactivated
 * hides the block and gives its star back. In between, Update holds the slide during a freeze,
 * pushes the ship aside and animates the number. DestroyedFlag keeps the death effect and the
 * clear payout from happening twice.
 */
#include "run/obstacles/Obstacle.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundController.h"
#include "run/effects/HitEffectController.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/obstacles/ExterminationMarker.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"
#include "screens/ScreenHelpers.h"

namespace {

constexpr std::string_view FOG_COLOR = "_FogColor";
constexpr float MARKER_HEIGHT = 0.5F;
/// What a star clear pays for each hit point left.
constexpr float MIN_CLEAR_FACTOR = 2;
constexpr float MAX_CLEAR_FACTOR = 3;

EDirection DirectionOf(float motion)
{
    if (motion == 0)
        return EDirection::NoDirection;
    return motion < 0 ? EDirection::Left : EDirection::Right;
}

} // namespace

void Obstacle::Load(ObstacleRoot& obstacleRoot, ObstacleController& obstacleController)
{
    _obstacleRoot = obstacleRoot;
    _obstacleControler = obstacleController;
    _renderer = Object().Get<MeshRenderer>();
    _textMesh = Object().GetInChildren<TextMesh>();
    _tweenAnimation = Object().Find<TweenAnimation>();

    auto& collider = Object().Get<BoxCollider>();
    // With a local width of 1, the block is exactly as wide as its x scale.
    collider.SetSize({1, collider.Size().y, collider.Size().z});
    _widthSize = collider.Size().x * Object().LocalScale().x;
    // Both sizes are measured only here. They stay valid because ShowHitPoints changes nothing but
    // the y scale.
    _heightSize = collider.Size().z * Object().LocalScale().z;
}

void Obstacle::OnActivated()
{
    _containHitEffectList.clear();
    // Level changes recolour only the active rows, so a block from the pool may still carry an
    // older fog.
    TakeFogColor();
    Object().SetActive(true);
    DestroyedFlag = false;
    _lastParticleSpawnedTime = UNLIMITED;
}

void Obstacle::Init(float hp, bool exterminationObstacleFlag, float standardHP)
{
    _moveFlag = true;
    if (_tweenAnimation)
        _tweenAnimation->Restart();
    // Starting from the present position keeps the jump from the block's last use from counting as
    // motion in the first push.
    _lastX = Object().Position().x;
    _lastXAxisInterruptFlag = false;

    _exterminationObstacleFlag = exterminationObstacleFlag;
    // Fractions are cut off and negatives become 0. _originHP keeps the starting value for the
    // bonuses while _hp falls.
    _hp = _originHP = std::max(0, Truncate<int>(hp));
    _standardHP = standardHP;
    if (_exterminationObstacleFlag && !_exterminationMarker)
        _exterminationMarker = _obstacleControler->GetExterminationMarker();
    // Comes after the star is fetched, so that it sits on the block at once.
    Move();
    ShowHitPoints();
}

void Obstacle::OnDeactivated(bool deathEffectOnFlag, bool damagaCaculationFlagForExtermination)
{
    StopNumberPop();
    if (deathEffectOnFlag && !DestroyedFlag) {
        HitEffectController::Instance().MakeParticle(Object().Position(), _currentColor, EHitEffect::Death);
        FrameWork::SoundController::Instance().PlaySoundEffect("Eff_Obstacle_Die", true);
    }
    // A block already removed, by a hit or by the ship's death before a continue, has nothing left to pay.
    if (damagaCaculationFlagForExtermination && !DestroyedFlag) {
        // With 10 hit points left, a factor of 2.55 pays 25.
        const float factor = Random::Range(MIN_CLEAR_FACTOR, MAX_CLEAR_FACTOR);
        PlayerData::Instance().AddScore(Truncate<std::int64_t>(factor * static_cast<float>(_hp)));
    }

    Object().SetActive(false);
    // The reference is emptied before the release, so a second call has no star to give back.
    if (ExterminationMarker* marker = std::exchange(_exterminationMarker, nullptr))
        _obstacleControler->ReleaseExterminationMarker(*marker);
    _moveFlag = false;
    // Set only now, because both checks above need the state from before this call.
    DestroyedFlag = true;
    if (_tweenAnimation)
        _tweenAnimation->Pause();
}

void Obstacle::Move()
{
    if (_exterminationMarker) {
        const Vec3 position = Object().Position();
        // The star follows x and z but keeps a fixed height, whatever the block's own height.
        _exterminationMarker->Object().SetPosition({position.x, MARKER_HEIGHT, position.z});
    }
}

void Obstacle::ChangeFogColorCoroutine(float colorRatio, Color newColor)
{
    Material& material = _renderer->GetMaterial();
    // Each call starts from the colour that the last one left, so two calls at 0.5 cover three
    // quarters of the way. A ratio of 1 or more sets the colour exactly.
    material.SetColor(FOG_COLOR, colorRatio < 1 ? Lerp(material.GetColor(FOG_COLOR), newColor, colorRatio) : newColor);
}

void Obstacle::Update()
{
    if (!_moveFlag)
        return;
    const bool frozen = GameController::Instance().GameEndingFlag();
    // Has to run before the return below, or a freeze would never pause the slide.
    HoldSlideWhile(frozen);
    if (frozen)
        return;

    _lastParticleSpawnedTime += Time::Delta();
    if (_tweenAnimation) {
        if (_obstacleRoot->RepresentFlag)
            PushShipIfTouching();
        // Updated even when no push is tested, so that the next push measures a single frame's
        // motion.
        _lastX = Object().Position().x;
    }
    if (_numberPop.IsRunning())
        _textMesh->Object().SetLocalScale(_numberPop.Advance(Time::Delta()));
}

void Obstacle::ShowHitPoints()
{
    // A standard of 0 gives a fraction of 0 instead of a division by zero. 150 hit points against
    // a standard of 100 count as 1.
    const float fraction = _standardHP > 0 ? std::min(static_cast<float>(_hp) / _standardHP, 1.0F) : 0;
    _textMesh->SetText(Screens::ShortNumber(_hp));
    _currentColor = BlockLook::ColorAt(fraction);
    _renderer->GetMaterial().SetColor("_MainColor", _currentColor);

    const Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({scale.x, BlockLook::HeightAt(fraction), scale.z});
}

void Obstacle::StopNumberPop()
{
    _numberPop.Stop();
    // Stopping the pop resets only its clock, so the scale has to be put back by hand.
    _textMesh->Object().SetLocalScale(BlockLook::originFontSize);
}

void Obstacle::TakeFogColor()
{
    const IBalanceTableAdapter* level = _obstacleControler->CurrentBalanceTable();
    // Until a level has started, the background's original colour serves. The lookup throws for a
    // level that InitLevelColorDic has not entered.
    const Color fog =
        level ? _obstacleControler->LevelColorDic.at(level) : GameController::Instance().BackGround().OriginColor;
    _renderer->GetMaterial().SetColor(FOG_COLOR, fog);
}

/// A pause leaves the time scale alone, and a block that slid on through it would be inside the ship afterwards.
void Obstacle::HoldSlideWhile(bool frozen)
{
    // Unequal flags mean that the tween is already right: frozen and paused, or running and
    // playing.
    if (!_tweenAnimation || frozen != _tweenAnimation->IsPlaying())
        return;
    if (frozen)
        _tweenAnimation->Pause();
    else
        _tweenAnimation->Play();
}

/// Only a block that comes from the side pushes; one that was in the ship's lane already meets it head-on.
void Obstacle::PushShipIfTouching()
{
    CharacterInGame& ship = *GameController::Instance().BattleShip();
    const Footprint own = Borders();
    const Footprint ships = ship.Borders();
    const bool pushes = own.Overlaps(ships) && !_lastXAxisInterruptFlag;
    // A block that slides in from the side overlaps in x and z together, pushes, and leaves this
    // false, so it goes on pushing. One that shares the lane while still ahead sets it, and it
    // then stays set until the two no longer overlap in x.
    _lastXAxisInterruptFlag = !pushes && own.x.Overlaps(ships.x);
    if (pushes) {
        // The ship is moved as far as the block slid in this frame.
        const float motion = Object().Position().x - _lastX;
        ship.PushBattleShip(DirectionOf(motion), std::abs(motion));
    }
}
