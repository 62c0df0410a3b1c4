#pragma once

#include "foundation/Enums.h"
#include "foundation/core/MonoSingleton.h"
#include "run/obstacles/IBalanceTableAdapter.h"
#include "run/obstacles/LineTimer.h"
#include "run/obstacles/ObstacleObjectPool.h"

#include <map>
#include <unordered_map>

class ExterminationMarker;
class Obstacle;

/// Generates the rows of a run, raises the difficulty level as they pass, and knows every row and block on the field.
class ObstacleController : public Generic::MonoSingleton<ObstacleController> {
public:
    enum class EPhase { Opening = 1, Levels };

    /// The footprint of one block.
    float ObstacleWidthSize = 0;
    float ObstacleHeihgtSize = 0;
    /// The field's unit of length, by which the shot patterns are laid out.
    float ObstacleUnitBaseScale = 1;
    /// The colour of each of the run's levels, for the ground and the blocks' fog.
    std::map<const IBalanceTableAdapter*, Color> LevelColorDic;
    /// Every block ever loaded, by the id of its object.
    std::unordered_map<int, Obstacle*> ObstacleDic;
    /// The rows that the ship has not passed yet, oldest first.
    std::vector<ObstacleRoot*> ObstacleRootListForRepresentCount;
    /// The rows that are out of the pool.
    std::vector<ObstacleRoot*> ObstacleRootListForActivatedObstacle;
    /// The row that the ship must pass next: the only one that can push or kill it. Null before the first row.
    ObstacleRoot* CurrentRepresentObstacleRoot = nullptr;

    /// Once, before the first run: loads every row template.
    void Init();
    /// Begins a run, whose first row comes two seconds later.
    void InitForRestart(EGameMode gameMode);
    /// Ends a run: takes back every row and pick-up, and stops generating.
    void MakeReleaseAllObstacle();

    /// Spawns a row just beyond the visible field.
    void MakeNewObstacle(EObstacle obstacleType);
    /// Makes the oldest row that the ship has not passed the representative.
    void ElectRepresentObstacleRoot();
    /// The ship has passed the representative row.
    void ChangeRepresentObstacle();
    /// Takes back a row that has left the field.
    void ReleaseObstacleRoot(ObstacleRoot& row);
    /// The block that this object is, or null.
    Obstacle* FindObstacle(const SceneObject& object) const;

    /// Destroys the blocks of every row on screen, and returns the score gained.
    std::int64_t DestroyAllObstacleRootForStarClear();
    /// Destroys every block, without score. The emptied rows move on.
    void DestroyAllObstacleRootForInGame();

    ExterminationMarker& GetExterminationMarker();
    void ReleaseExterminationMarker(ExterminationMarker& marker);

    EPhase Phase() const { return _phase; }
    /// The current level; null during the opening rows.
    const IBalanceTableAdapter* CurrentBalanceTable() const { return _currentBalanceTable; }
    /// The multiplier of the all-clear bonus.
    float BalanceCofactor() const;

    /// Rows generated in this run. Reaching a level's start count starts that level.
    int LineCount() const { return _lineCount; }
    void SetLineCount(int count);
    /// Opening rows still to come. When none is left, the first level starts.
    int InitLineNum() const { return _initLineNum; }
    void SetInitLineNum(int count);

private:
    void Update() override;

    // ObstacleController.cpp
    void WarmPool();
    void BeginOpening();
    void DecideExterminationObstaleMaxGenTime();
    void DecideItemGenMaxTime();
    Routine MakeFirstObstacle();

    // ObstacleController.Levels.cpp
    static LevelList MakeBalanceEnumerable(EGameMode gameMode);
    void InitLevelColorDic(const LevelList& levels);
    bool TryStartLevel(int startBlockCount);
    void SetCurrentBalanceTable(const IBalanceTableAdapter& level);
    void UpdateCurrentObstacleFog();

    ObstacleObjectPool _objectPool;
    std::vector<ExterminationMarker*> _exterminationMarkerPool;
    LineTimer _starTimer;
    LineTimer _itemTimer;
    /// The timers run.
    bool _initFlag = false;
    float _worldMaxZ = 0;
    float _worldMinZ = 0;

    EPhase _phase = EPhase::Opening;
    int _lineCount = 0;
    int _initLineNum = 0;
    LevelList _currentBalanceEnumerable;
    const IBalanceTableAdapter* _currentBalanceTable = nullptr;
};
