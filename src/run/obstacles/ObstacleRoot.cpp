/*
 * Runs one row from its spawn to its return to the pool. Load measures the blocks; Init, called
 * after the row has been placed, first counts the row and settles what follows it, then deals out
 * hit points. From then on the controller's Update calls CheckLifeCycle, which spawns the
 * successor, and LateUpdate scrolls the row and gives it back below the view. Both do nothing
 * while the game is ending.
 */
#include "run/obstacles/ObstacleRoot.h"

#include "foundation/GameFactor.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleController.h"
#include "run/obstacles/RowRules.h"
#include "run/ship/CharacterInGame.h"
#include "screens/lobby/CharacterInLobby.h"

void ObstacleRoot::Load(EObstacle type)
{
    PoolableComponent::Load(type);
    _obstacleControler = ObstacleController::Instance();
    Object().SetParent(&FrameWork::GetPoolTrans());

    // The order found here is the index order that Init matches against the weak blocks. Blocks
    // that are inactive at this point are left out.
    ChildObstacleSet = Object().FindAllInChildren<Obstacle>(ESearch::ActiveOnly);
    // Starts inverted, so that the first block sets both ends.
    Span extent{UNLIMITED, -UNLIMITED};
    for (Obstacle* block : ChildObstacleSet) {
        block->Load(*this, *_obstacleControler);
        _obstacleControler->ObstacleDic[block->Object().Id()] = block;
        extent = {std::min(extent.min, block->MinZBoarder()), std::max(extent.max, block->MaxZBoarder())};
    }
    // Distances from the row's origin, so MinZ and MaxZ need only its position: edges at -1 and 5
    // around an origin at 0 become 1 and 5, and at z 20 the row spans 19 to 25.
    _minOffset = std::abs(Object().Position().z - extent.min);
    _maxOffset = std::abs(extent.max - Object().Position().z);
}

void ObstacleRoot::OnActivated()
{
    for (Obstacle* block : ChildObstacleSet)
        block->OnActivated();
    _moveFlag = true;
    _clonedFlag = false;
}

void ObstacleRoot::OnDeactivated()
{
    Object().SetActive(false);
    RemoveBlocks(false, false);
    // Cleared after the blocks are removed, so that no count carries over into the row's next use.
    _destroyedChildNum = 0;
    _moveFlag = false;
    _clonedFlag = false;
    RepresentFlag = false;
}

void ObstacleRoot::Init(bool exterminationObstacleFlag)
{
    constexpr float RECYCLE_MARGIN = 2;
    const CameraHandler& camera = GameController::Instance().GetCameraHandler();
    ExterminationFlag = exterminationObstacleFlag;
    // The far edge has to pass two units below the bottom of the view before the row is recycled.
    _obstacleDisableDecisionHeight =
        camera.GetWorldPosLocatedInMiddleCenterAboutViewportRatioHeight(0).z - RECYCLE_MARGIN;

    // First, because a row that starts a level already has that level's hit points.
    MakeDecisionAboutNextObstacle();

    RowRules::BlockSituation situation{.level = _obstacleControler->CurrentBalanceTable(),
                                       .opening = _obstacleControler->Phase() == ObstacleController::EPhase::Opening,
                                       .startRow = Type() == EObstacle::Start};
    const float standardHP = StandardHP();
    const auto reinforceIndexList =
        RowRules::MakeReinForceIndexList(static_cast<int>(ChildObstacleSet.size()), situation.level);
    int index = 0;
    for (Obstacle* block : ChildObstacleSet) {
        // Weak blocks are matched by their position in the row. A star row puts its star on them,
        // and a row of fewer than eleven blocks has exactly one.
        situation.weak = std::ranges::count(reinforceIndexList, index++) > 0;
        const float hp = RowRules::AddRandomPropertyToStandardHP(situation, standardHP);
        block->Init(hp, ExterminationFlag && situation.weak, standardHP);
    }
}

void ObstacleRoot::CheckLifeCycle()
{
    // A row spawns at most one successor per use, and not before its far edge has come down to the
    // decision height.
    if (!IsMoving() || _clonedFlag || MaxZ() > _newObstacleMakeDecisionHeight)
        return;
    _clonedFlag = true;
    _obstacleControler->MakeNewObstacle(_nextGenObstacleType);
}

void ObstacleRoot::RemoveBlocks(bool withDeathEffect, bool withScore)
{
    for (Obstacle* block : ChildObstacleSet)
        block->OnDeactivated(withDeathEffect, withScore);
}

void ObstacleRoot::ChangeObstacleFogColor(Color newColor)
{
    StartRoutine(ChangeColorForChild(newColor));
}

void ObstacleRoot::LateUpdate()
{
    if (!IsMoving())
        return;

    const float distance = GameController::Instance().BackGround().GetObstacleSpeed() * Time::Delta();
    Object().SetLocalPosition(Object().LocalPosition() - FORWARD * distance);
    if (ExterminationFlag) {
        for (Obstacle* block : ChildObstacleSet)
            block->Move();
    }
    // Last, because the row may be back in the pool once this returns.
    if (MaxZ() <= _obstacleDisableDecisionHeight)
        _obstacleControler->ReleaseObstacleRoot(*this);
}

bool ObstacleRoot::IsMoving() const
{
    return _moveFlag && !GameController::Instance().GameEndingFlag();
}

void ObstacleRoot::MakeDecisionAboutNextObstacle()
{
    ObstacleController& controller = *_obstacleControler;
    // Before the phase and the level are read, since the new count can start a level.
    controller.SetLineCount(controller.LineCount() + 1);

    RowRules::NextRow next{EObstacle::Line, GameFactor::GenTimingForLine};
    // The Start row uses up no opening row. With 4 to come, the line rows after it count down 3,
    // 2, 1, 0; the last of them starts the first level and is still followed by a line row, as its
    // branch draws nothing.
    if (Type() == EObstacle::Start)
        next.timing = GameFactor::GenTimingForStart;
    else if (controller.Phase() == ObstacleController::EPhase::Opening)
        controller.SetInitLineNum(controller.InitLineNum() - 1);
    else
        next = RowRules::DrawNextRow(controller.CurrentBalanceTable());

    const CameraHandler& camera = GameController::Instance().GetCameraHandler();
    _nextGenObstacleType = next.kind;
    // A higher timing brings rows closer together: at 0.8, the next one appears at 1.1 of the
    // depth when this one's far edge has reached 0.8.
    _newObstacleMakeDecisionHeight = camera.GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(next.timing).z;
}

float ObstacleRoot::StandardHP() const
{
    const GameController& game = GameController::Instance();
    const CharacterInGame& ship = *game.BattleShip();
    // The rate is the base value that ending item effects restore, so a running speed-up does not
    // harden new rows.
    return RowRules::StandardHP({.distance = Object().Position().z - ship.Object().Position().z,
                                 .shotsPerSecond = ship.OriginMakingBulletSpeedCharWithWeapon,
                                 .referenceDamage = ship.GetObstacleReferenceBulletDamage(),
                                 .upgradeDamage = ship.OriginBulletDamage(),
                                 .characterFactor = game.SelectedCharacter().CharObstaceStandardHPFactor()});
}

Routine ObstacleRoot::ChangeColorForChild(Color newColor)
{
    // Time is added before painting, so the last pass has a ratio above one: steps of 0.4 of the
    // duration give 0.4, 0.8 and 1.2.
    for (float elapsed = 0; elapsed <= LEVEL_COLOR_SECONDS; co_await EndOfFrame()) {
        elapsed += Time::Delta();
        for (Obstacle* block : ChildObstacleSet)
            block->ChangeFogColorCoroutine(elapsed / LEVEL_COLOR_SECONDS, newColor);
    }
}
