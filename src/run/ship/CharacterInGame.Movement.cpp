#include "run/ship/CharacterInGame.h"
#include "engine/render/Camera.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/MoveHandler.h"

namespace {

/// The share of the ship's width that a block must reach to kill it: grazing a side is forgiven.
constexpr float LETHAL_SHARE = 0.85F;

const Camera& RunCamera()
{
    return *GameController::Instance().GetCameraHandler().InGameCamera;
}

/// Visits the standing blocks of the row that the ship must pass next, as far as they overlap an area.
template <class Visitor>
void ForEachBlockIn(const Footprint& area, const Visitor& visit)
{
    const ObstacleRoot* row = ObstacleController::Instance().CurrentRepresentObstacleRoot;
    if (!row)
        return;
    for (const Obstacle* block : row->GetObstacleSet()) {
        if (!block->DestroyedFlag && block->Borders().Overlaps(area))
            visit(*block);
    }
}

} // namespace

void CharacterInGame::PushBattleShip(EDirection pushDirection, float pushDiff)
{
    if (pushDirection != EDirection::NoDirection)
        SetX(Object().Position().x + (pushDirection == EDirection::Right ? pushDiff : -pushDiff));
    _lastPosition = Object().Position();
    if (std::abs(_lastPosition.x) > FIELD_EDGE)
        ProcessDead();
}

void CharacterInGame::InitMoveHandler()
{
    MoveHandler::Instance().Init([this](Vec2, Vec2) { ProcessMoveBeginAction(); },
                                 [this](Vec2, Vec2 delta) { ProcessMoveOnAction(delta); },
                                 [this](Vec2, Vec2) { ProcessMoveEndAction(); });
}

void CharacterInGame::MeasureAgainstBlocks()
{
    const float blockWidth = ObstacleController::Instance().ObstacleWidthSize;
    _reviseMoveStandardDiff = (blockWidth + LETHAL_SHARE * Size) / 2;
    _conjugationStandardDiff = (blockWidth + Size) / 2;
}

void CharacterInGame::PlaceAtStart()
{
    Object().SetPosition(_initPosition);
    ProcessMoveBeginAction();
}

void CharacterInGame::SetX(float x)
{
    Object().SetPosition({x, _initPosition.y, _initPosition.z});
}

void CharacterInGame::AnchorDragToShip()
{
    _screenPointBase = RunCamera().WorldToScreenPoint(Object().Position());
}

void CharacterInGame::ProcessMoveBeginAction()
{
    AnchorDragToShip();
    _lastPosition = Object().Position();
}

void CharacterInGame::ProcessMoveOnAction(Vec2 screenDelta)
{
    if (CheckBattleShipDead()) {
        ProcessDead();
        return;
    }

    _screenPointBase += Vec3(screenDelta, 0);
    SetX(RunCamera().ScreenToWorldPoint(_screenPointBase).x);
    if (CheckBattleShipObstacleCollisionAndReviseItsPos())
        AnchorDragToShip();
    _lastPosition = Object().Position();

    // The anchor goes on beyond the edge, so the finger must come back as far before the ship leaves it.
    const float reach = FIELD_EDGE - Size / 2;
    SetX(std::clamp(_lastPosition.x, -reach, reach));
}

void CharacterInGame::ProcessMoveEndAction()
{
    _lastPosition = Object().Position();
}

void CharacterInGame::CollisionCheck()
{
    ObstacleController& obstacles = ObstacleController::Instance();
    if (!obstacles.CurrentRepresentObstacleRoot)
        return;
    if (CheckBattleShipDead())
        ProcessDead();
    else if (MinZBoarder() > obstacles.CurrentRepresentObstacleRoot->MaxZ())
        obstacles.ChangeRepresentObstacle();
}

bool CharacterInGame::CheckBattleShipDead() const
{
    bool dead = false;
    ForEachBlockIn(Borders(), [&](const Obstacle& block) {
        dead = dead || std::abs(Object().Position().x - block.Object().Position().x) <= _reviseMoveStandardDiff;
    });
    return dead;
}

/// Of the blocks on the way from the last position to the present one, the nearest to where the ship came from.
const Obstacle* CharacterInGame::NearestBlockInTheWay() const
{
    const Span before = Span::Around(_lastPosition.x, Size);
    const Footprint swept{{std::min(MinXBoarder(), before.min), std::max(MaxXBoarder(), before.max)}, Borders().z};

    const Obstacle* nearest = nullptr;
    float leastSquare = UNLIMITED;
    ForEachBlockIn(swept, [&](const Obstacle& block) {
        const Vec3 offset = block.Object().Position() - _lastPosition;
        const float square = glm::dot(offset, offset);
        if (square <= leastSquare) {
            nearest = &block;
            leastSquare = square;
        }
    });
    return nearest;
}

/// Stops the ship on the near side of a block that it was dragged into or across.
bool CharacterInGame::CheckBattleShipObstacleCollisionAndReviseItsPos()
{
    const Obstacle* block = NearestBlockInTheWay();
    if (!block)
        return false;

    const float blockX = block->Object().Position().x;
    const float newX = Object().Position().x;
    if (blockX == newX && blockX == _lastPosition.x)
        return false;

    SetX(blockX < _lastPosition.x ? blockX + _conjugationStandardDiff : blockX - _conjugationStandardDiff);
    return true;
}
