#pragma once

#include "run/obstacles/BlockLook.h"
#include "run/obstacles/FieldPiece.h"

class ExterminationMarker;
class HitEffect;
class ObstacleController;
class ObstacleRoot;

/// One block of a row. It shows its hit points as a number, a colour and a height, takes damage and pays out the
/// score. Its object has a collider and a mesh, the number is a child, and a tween on it makes it a moving block.
class Obstacle : public FieldPiece {
public:
    /// It has been destroyed or cleared.
    bool DestroyedFlag = false;

    /// Once, with its row.
    void Load(ObstacleRoot& obstacleRoot, ObstacleController& obstacleController);
    /// Its row has left the pool.
    void OnActivated();
    void Init(float hp, bool exterminationObstacleFlag, float standardHP);
    /// Removes it. The second flag scores two to three times the hit points that it has left.
    void OnDeactivated(bool deathEffectOnFlag, bool damagaCaculationFlagForExtermination);

    void GetHit(int damage);
    int HP() const { return _hp; }
    bool HasStar() const { return _exterminationObstacleFlag; }

    /// Its footprint along x and along z.
    float WidthSize() const { return _widthSize; }
    float HeightSize() const { return _heightSize; }
    Footprint Borders() const final { return Footprint::Around(Object().Position(), _widthSize, _heightSize); }

    /// Brings its star along.
    void Move();
    /// Moves its fog that fraction of the way to a colour.
    void ChangeFogColorCoroutine(float colorRatio, Color newColor);

    void AddHitEffect(HitEffect& effect) { _containHitEffectList.push_back(&effect); }
    void RemoveAttachedHitEffect(HitEffect& effect) { std::erase(_containHitEffectList, &effect); }

private:
    void Update() override;

    // Obstacle.cpp
    void ShowHitPoints();
    void StopNumberPop();
    void TakeFogColor();
    void HoldSlideWhile(bool frozen);
    void PushShipIfTouching();

    // Obstacle.Hits.cpp
    bool ProcessDestroyed(int lastHitScore);
    void ProcessStarClear(int lastHitScore);
    void ProcessAllClear();
    void MakeHitSparks(Color color);
    static void ShowScore(bool bonusShown);

    Ref<ObstacleRoot> _obstacleRoot;
    Ref<ObstacleController> _obstacleControler;
    Ref<MeshRenderer> _renderer;
    Ref<TextMesh> _textMesh;
    /// Only a moving block has one.
    Ref<TweenAnimation> _tweenAnimation;
    Ref<ExterminationMarker> _exterminationMarker;
    float _widthSize = 0;
    float _heightSize = 0;

    int _hp = 0;
    int _originHP = 0;
    float _standardHP = 0;
    bool _exterminationObstacleFlag = false;
    bool _moveFlag = false;

    Color _currentColor;
    BlockLook::NumberPop _numberPop;
    std::vector<HitEffect*> _containHitEffectList;
    /// Seconds since its last sparks.
    float _lastParticleSpawnedTime = UNLIMITED;

    float _lastX = 0;
    /// In the last frame it was in the ship's lane without pushing.
    bool _lastXAxisInterruptFlag = false;
};
