/*
 * Applies damage to a block and pays for it. GetHit scores the hit points removed, then either
 * refreshes the number or lets ProcessDestroyed add the kill bonus and settle a star clear or an
 * all-clear. Sparks and the score panel come afterwards in both cases, so the panel shows the
 * total with every bonus from this hit already added.
 */
#include "run/obstacles/Obstacle.h"
#include "engine/render/TextMesh.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundController.h"
#include "run/camera/CameraHandler.h"
#include "run/effects/HitEffectController.h"
#include "run/effects/InGameSceneEffectUI.h"
#include "run/flow/GameController.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"
#include "screens/ScreenHelpers.h"

namespace {

/// With this many sparks attached, one more may still be added.
constexpr std::size_t MAX_ATTACHED_PARTICLE_NUM = 4;
// Seconds that must pass between two sparks of one block.
constexpr float MAX_PARTICLE_SPAWN_DELTA = 0.2F;

constexpr float KILL_BONUS_PER_COEFFICIENT = 0.4F;
constexpr int MIN_ALL_CLEAR_FACTOR = 10;
constexpr int MAX_ALL_CLEAR_FACTOR = 14;

void CelebrateBonus(std::string_view soundKey)
{
    const GameController& game = GameController::Instance();
    FrameWork::SoundController::Instance().PlaySoundEffect(soundKey, true);
    game.GetInGameSceneEffectUI().StartExterminationScreenEffect();
    game.GetCameraHandler().RunExterminationEffect();
    game.GetCameraHandler().RunInGameScorePanelScaleAnim(false);
}

} // namespace

void Obstacle::GetHit(int damage)
{
    // A destroyed block takes no more hits, or its kill bonus would be paid again.
    if (damage <= 0 || DestroyedFlag)
        return;

    // Kept before ShowHitPoints recolours the block, so that the sparks match the colour that was
    // hit.
    const Color previousColor = _currentColor;
    // Excess damage pays nothing: 10 damage on 3 hit points removes and scores 3.
    const int removed = std::min(damage, _hp);
    _hp -= removed;
    PlayerData::Instance().AddScore(removed);

    bool bonusShown = false;
    if (_hp > 0) {
        ShowHitPoints();
        StopNumberPop();
        _numberPop.Restart();
    } else {
        bonusShown = ProcessDestroyed(removed);
    }
    MakeHitSparks(previousColor);
    ShowScore(bonusShown);
}

/// Pays the kill bonus, and returns whether a star clear or an all-clear came with it.
bool Obstacle::ProcessDestroyed(int lastHitScore)
{
    const float coefficient = GameController::Instance().BattleShip()->GetWeaponCoefficient();
    // The bonus is never less than the block's starting hit points. A coefficient of 5 gives a
    // factor of 2, while 2 gives 0.8, which is raised to 1.
    const float killFactor = std::max(1.0F, KILL_BONUS_PER_COEFFICIENT * coefficient);
    PlayerData::Instance().AddScore(Truncate<std::int64_t>(killFactor * static_cast<float>(_originHP)));

    bool bonusShown = _exterminationObstacleFlag;
    if (_exterminationObstacleFlag) {
        ProcessStarClear(lastHitScore);
    } else {
        // The kill is counted before the row is asked, because DestroyedFlag is not set until
        // OnDeactivated below.
        _obstacleRoot->AddChildDestroyedCountToRoot();
        bonusShown = _obstacleRoot->GetAllChildDestroyedState();
        if (bonusShown)
            ProcessAllClear();
    }
    // Also for a star block: its own clear misses it when a beam destroys it beyond the view.
    OnDeactivated(true, false);
    return bonusShown;
}

void Obstacle::ProcessStarClear(int lastHitScore)
{
    CelebrateBonus("Eff_Bonus_Star");
    const std::int64_t gained = _obstacleControler->DestroyAllObstacleRootForStarClear();
    // The sum is only for display. The last hit was already scored in GetHit, and nothing is added
    // to the score here.
    HitEffectController::Instance().MakeClearStarEffect(Object().Position(),
                                                        Screens::ShortNumber(lastHitScore + gained));
}

void Obstacle::ProcessAllClear()
{
    const int blocks = static_cast<int>(_obstacleRoot->GetObstacleSet().size());
    const int factor = Random::Range(MIN_ALL_CLEAR_FACTOR, MAX_ALL_CLEAR_FACTOR + 1) + blocks;
    // A draw of 12 in a row of 5 blocks gives 17. At level 3 that becomes 51, and a last block
    // that began with 20 hit points pays 1020. The 64-bit type keeps the product below from
    // overflowing an int.
    const std::int64_t levelFactor = Truncate<int>(static_cast<float>(factor) * _obstacleControler->BalanceCofactor());
    const std::int64_t bonus = levelFactor * _originHP;
    PlayerData::Instance().AddScore(bonus);

    CelebrateBonus("Eff_Bonus_All");
    HitEffectController::Instance().MakeAllClearEffect(Object().Position(), Screens::ShortNumber(bonus));
    GameController::Instance().GetCameraHandler().RunInGameScorePanelColorChangeAnim();
}

void Obstacle::MakeHitSparks(Color color)
{
    // The time starts at UNLIMITED on activation, so a block's first hit does not have to wait.
    if (_containHitEffectList.size() > MAX_ATTACHED_PARTICLE_NUM || _lastParticleSpawnedTime < MAX_PARTICLE_SPAWN_DELTA)
        return;
    _lastParticleSpawnedTime = 0;
    // One full depth back from the centre lies half a depth in front of the near face.
    const Vec3 hitPos = Object().Position() - FORWARD * _heightSize;
    HitEffectController::Instance().MakeHitParticle(hitPos, color, EHitEffect::Hit, *this);
}

void Obstacle::ShowScore(bool bonusShown)
{
    const GameController& game = GameController::Instance();
    const PlayerData& player = PlayerData::Instance();
    CameraHandler& camera = game.GetCameraHandler();

    const std::string& score = Screens::ShortNumber(player.CurrentGameScore());
    camera.SetTextToInGameCameraScoreString(score);
    // The best score is compared and shown in Normal mode only.
    if (game.GameMode() == EGameMode::Normal && player.CurrentGameScore() > player.BestScore()) {
        camera.SetUpperText(score);
        camera.RunBestScorePanelEffect();
    }
    // CelebrateBonus has already started this panel animation with the other argument, so it is
    // not started again.
    if (!bonusShown)
        camera.RunInGameScorePanelScaleAnim(true);
}
