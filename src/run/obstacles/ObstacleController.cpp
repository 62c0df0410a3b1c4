/*
 * Keeps the stream of rows going during a run. Init fills the pool once; InitForRestart then
 * resets the state and schedules the Start row, and from there Update lets the rows that the ship
 * has not passed call MakeNewObstacle for their successors. Two lists share the rows: one holds
 * those still to be passed, with the representative in front, the other those out of the pool. A
 * row leaves the first when it is passed and the second when it has dropped below the view.
 * MakeReleaseAllObstacle has to end a run before the next InitForRestart, which returns no rows to
 * the pool itself.
 */
#include "run/obstacles/ObstacleController.h"

#include "devtools/DataViwerUI.h"
#include "foundation/GameFactor.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/utility/DevVsService.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/items/ItemController.h"
#include "run/obstacles/ExterminationMarker.h"
#include "run/obstacles/Obstacle.h"

namespace {

constexpr float FIRST_ROW_DELAY = 2;
constexpr int MIN_OPENING_ROWS = 4;
constexpr int MAX_OPENING_ROWS = 6;
/// Where rows appear, as a fraction of the visible field's depth.
constexpr float ROW_SPAWN_RATIO = 1.1F;
/// How far behind its line row a pick-up lies.
constexpr float ITEM_DISTANCE = GameFactor::UnitSize * 3;
constexpr int READY_MARKERS = 3;
/// Seconds between two stars, and between two pick-ups.
constexpr int MIN_STAR_INTERVAL = 10;
constexpr int MIN_ITEM_INTERVAL = 8;
constexpr int MAX_INTERVAL = 20;

Vec3 FieldPointAt(float ratio)
{
    return GameController::Instance().GetCameraHandler().GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(ratio);
}

ExterminationMarker& MakeMarker()
{
    return Resources::Instantiate(ExterminationMarker::EXTERMINATION_MARKER_PATH, &FrameWork::GetPoolTrans())
        .Get<ExterminationMarker>();
}

} // namespace

void ObstacleController::Init()
{
    _worldMaxZ = FieldPointAt(1).z;
    _worldMinZ = FieldPointAt(0).z;
    ObstacleUnitBaseScale = GameFactor::UnitSize;
    DataTableExtension::CategorizeExtraBalacneTableOnce();
    _objectPool.Initialize();
    WarmPool();
    for (int made = 0; made < READY_MARKERS; ++made)
        ReleaseExterminationMarker(MakeMarker());
}

void ObstacleController::InitForRestart(EGameMode gameMode)
{
    // Drops a first row that still waits from an earlier start, so that two openings cannot
    // overlap.
    StopAllRoutines();
    DevVsService::Do(DataViwerUI::Clear);

    _currentBalanceTable = nullptr;
    _currentBalanceEnumerable = MakeBalanceEnumerable(gameMode);
    GameController::Instance().BackGround().ReadyForRun(gameMode, _currentBalanceEnumerable);
    InitLevelColorDic(_currentBalanceEnumerable);
    BeginOpening();

    DevVsService::Do([this] {
        // The level is read whenever the text is made, not now, and shows as 0 while no level is
        // current.
        DataViwerUI::AddTextFunc([this] {
            return fmt::format("Current Level : {}", _currentBalanceTable ? _currentBalanceTable->TID() : 0);
        });
    });
}

void ObstacleController::MakeReleaseAllObstacle()
{
    StopAllRoutines();
    // Straight to the pool, because ReleaseObstacleRoot would erase from the list that this loop
    // walks.
    for (ObstacleRoot* row : ObstacleRootListForActivatedObstacle)
        _objectPool.Release(*row);
    ObstacleRootListForActivatedObstacle.clear();
    // The rows still to be passed and the representative stay set until BeginOpening clears them.
    _initFlag = false;
    ItemController::Instance().ReleaseAllObject();
}

void ObstacleController::MakeNewObstacle(EObstacle obstacleType)
{
    ObstacleRoot* row = _objectPool.Create(obstacleType);
    if (!row)
        return;
    const Vec3 position = FieldPointAt(ROW_SPAWN_RATIO);
    // Placed before Init, which derives the hit points from the row's distance to the ship.
    row->Object().SetPosition(position);

    const bool isLine = obstacleType == EObstacle::Line;
    // The timer is asked only for line rows, so a star that falls due during pattern rows waits
    // for the next line.
    const bool hasStar = isLine && _starTimer.IsDue();
    if (hasStar)
        DecideExterminationObstaleMaxGenTime();
    if (isLine && _itemTimer.IsDue()) {
        DecideItemGenMaxTime();
        ItemController::Instance().MakeItem(position.z + ITEM_DISTANCE);
    }

    ObstacleRootListForRepresentCount.push_back(row);
    ObstacleRootListForActivatedObstacle.push_back(row);
    row->Init(hasStar);
}

void ObstacleController::ChangeRepresentObstacle()
{
    if (!CurrentRepresentObstacleRoot)
        return;
    CurrentRepresentObstacleRoot->RepresentFlag = false;
    // Erased before the election, which takes the front: with rows A, B and C to pass, passing A
    // puts B in front. A stays in the activated list until it has left the view.
    std::erase(ObstacleRootListForRepresentCount, CurrentRepresentObstacleRoot);
    ElectRepresentObstacleRoot();
}

void ObstacleController::ReleaseObstacleRoot(ObstacleRoot& row)
{
    // Only a row that is still listed goes to the pool, so a second call for the same row does
    // nothing.
    if (std::erase(ObstacleRootListForActivatedObstacle, &row) > 0)
        _objectPool.Release(row);
}

Obstacle* ObstacleController::FindObstacle(const SceneObject& object) const
{
    const auto found = ObstacleDic.find(object.Id());
    return found == ObstacleDic.end() ? nullptr : found->second;
}

std::int64_t ObstacleController::DestroyAllObstacleRootForStarClear()
{
    const PlayerData& player = PlayerData::Instance();
    // The score is booked while RemoveBlocks runs, so the difference at the end is what this clear
    // earned.
    const std::int64_t scoreBefore = player.CurrentGameScore();
    for (ObstacleRoot* row : ObstacleRootListForActivatedObstacle) {
        // Partial overlap with the visible depth is enough: for a field from 0 to 20, a row from
        // 19 to 21 is cleared and one from 21 to 23 is not.
        if (row->MinZ() <= _worldMaxZ && row->MaxZ() >= _worldMinZ)
            row->RemoveBlocks(true, true);
    }
    return player.CurrentGameScore() - scoreBefore;
}

void ObstacleController::DestroyAllObstacleRootForInGame()
{
    // Rows beyond the view are emptied too. Their move flags stay set, so they scroll on and still
    // call for their successors.
    for (ObstacleRoot* row : ObstacleRootListForActivatedObstacle)
        row->RemoveBlocks(true, false);
}

ExterminationMarker& ObstacleController::GetExterminationMarker()
{
    if (_exterminationMarkerPool.empty())
        return MakeMarker();
    ExterminationMarker& marker = *_exterminationMarkerPool.back();
    _exterminationMarkerPool.pop_back();
    marker.Object().SetActive(true);
    return marker;
}

void ObstacleController::ReleaseExterminationMarker(ExterminationMarker& marker)
{
    // Give a marker back once: a second entry would hand the same marker to two users.
    _exterminationMarkerPool.push_back(&marker);
    marker.Object().SetActive(false);
}

void ObstacleController::Update()
{
    // By index: a row's check may append its successor.
    const std::vector<ObstacleRoot*>& pending = ObstacleRootListForRepresentCount;
    // The size is read anew on each pass, so a row appended here is checked in the same frame.
    for (std::size_t index = 0; index < pending.size(); ++index) // NOLINT(modernize-loop-convert)
        pending[index]->CheckLifeCycle();

    if (_initFlag) {
        _starTimer.Advance(Time::Delta());
        _itemTimer.Advance(Time::Delta());
    }
}

void ObstacleController::WarmPool()
{
    for (int number = 0; number < static_cast<int>(EObstacle::Count); ++number) {
        const auto kind = static_cast<EObstacle>(number);
        // Block is skipped, and so is a kind for which the pool returns no row.
        ObstacleRoot* row = kind == EObstacle::Block ? nullptr : _objectPool.Create(kind);
        if (!row)
            continue;
        if (kind == EObstacle::Start) {
            // The first block of the Start row stands for all blocks; the ship's collision
            // distances are built on this width.
            ObstacleWidthSize = row->GetObstacleSet().front()->WidthSize();
            ObstacleHeihgtSize = row->GetObstacleSet().front()->HeightSize();
        }
        _objectPool.Release(*row);
    }
}

void ObstacleController::BeginOpening()
{
    // Set directly, since SetLineCount can start a level.
    _lineCount = 0;
    ObstacleRootListForRepresentCount.clear();
    CurrentRepresentObstacleRoot = nullptr;
    _phase = EPhase::Opening;
    _initFlag = true;
    DecideExterminationObstaleMaxGenTime();
    DecideItemGenMaxTime();
    StartRoutine(MakeFirstObstacle());
}

void ObstacleController::DecideExterminationObstaleMaxGenTime()
{
    // Integer draws leave out the upper end, so the + 1 makes 20 possible: the interval is 10 to
    // 20 whole seconds.
    _starTimer.SetInterval(Random::Range(MIN_STAR_INTERVAL, MAX_INTERVAL + 1));
}

void ObstacleController::DecideItemGenMaxTime()
{
    _itemTimer.SetInterval(Random::Range(MIN_ITEM_INTERVAL, MAX_INTERVAL + 1));
}

Routine ObstacleController::MakeFirstObstacle()
{
    co_await WaitSeconds(FIRST_ROW_DELAY);
    // Draws 4 to 6 line rows to follow the Start row, which does not count as one of them.
    SetInitLineNum(Random::Range(MIN_OPENING_ROWS, MAX_OPENING_ROWS + 1));
    MakeNewObstacle(EObstacle::Start);
    ElectRepresentObstacleRoot();
}

void ObstacleController::ElectRepresentObstacleRoot()
{
    // Update checks only the rows in this list, so a row must have spawned its successor before
    // the ship passes it; otherwise nothing is left to elect.
    if (ObstacleRootListForRepresentCount.empty()) {
        Log::Error("대표장애물이 교체되었음에도 후속장애물이 존재하지 않습니다. 장애물 생성 루틴에 문제가 있습니다.");
        return;
    }
    CurrentRepresentObstacleRoot = ObstacleRootListForRepresentCount.front();
    CurrentRepresentObstacleRoot->RepresentFlag = true;
}
