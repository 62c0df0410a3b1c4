#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

class Obstacle;
class ObstacleController;

/// One row, with its blocks as children. It gives them their hit points, scrolls down the field, calls for the next
/// row when it has come far enough, and returns to the pool below the view.
class ObstacleRoot : public FrameWork::PoolableComponent<EObstacle> {
public:
    /// One of its blocks carries the star.
    bool ExterminationFlag = false;
    /// It is the row that the ship must pass next.
    bool RepresentFlag = false;

    void Load(EObstacle type) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Sets the row up where it has been placed.
    void Init(bool exterminationObstacleFlag);
    /// Spawns the next row once this one has come far enough.
    void CheckLifeCycle();

    /// In child order, destroyed ones included.
    const std::vector<Obstacle*>& GetObstacleSet() const { return ChildObstacleSet; }
    /// The near edge of its nearest block and the far edge of its farthest.
    float MinZ() const { return Object().LocalPosition().z - _minOffset; }
    float MaxZ() const { return Object().LocalPosition().z + _maxOffset; }

    void AddChildDestroyedCountToRoot() { ++_destroyedChildNum; }
    /// Every block was destroyed by hits.
    bool GetAllChildDestroyedState() const { return _destroyedChildNum == ChildObstacleSet.size(); }
    void RemoveBlocks(bool withDeathEffect, bool withScore);

    /// Turns the blocks' fog to a colour over one second.
    void ChangeObstacleFogColor(Color newColor);

private:
    void LateUpdate() override;

    bool IsMoving() const;
    void MakeDecisionAboutNextObstacle();
    float StandardHP() const;
    Routine ChangeColorForChild(Color newColor);

    Ref<ObstacleController> _obstacleControler;
    std::vector<Obstacle*> ChildObstacleSet;
    float _minOffset = 0;
    float _maxOffset = 0;

    bool _moveFlag = false;
    /// It has spawned the next row.
    bool _clonedFlag = false;
    EObstacle _nextGenObstacleType = EObstacle::Line;
    /// The z that its far edge must reach for the next row to spawn, and for itself to be recycled.
    float _newObstacleMakeDecisionHeight = 0;
    float _obstacleDisableDecisionHeight = 0;
    std::size_t _destroyedChildNum = 0;
};
