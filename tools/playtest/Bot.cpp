#include "playtest/Bot.h"

#include "engine/render/Camera.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/items/ItemController.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"

#include <map>

namespace Playtest {
namespace {

/// Seconds between two looks at the field, and from a look to the hand's answer.
constexpr float LOOK_INTERVAL = 0.1F;
constexpr float REACTION_TIME = 0.08F;
/// The share of the remaining way that the hand covers in a frame, so that it slows down as it arrives.
constexpr float HAND_EASING = 0.45F;
/// The seconds that it keeps in hand when it strays from its route.
constexpr float SAFETY_MARGIN = 0.6F;
/// How far the finger may be from the ship, in screen widths.
constexpr float MOST_SLIP = 0.14F;
/// A star is worth this many ordinary blocks' trouble.
constexpr float STAR_APPEAL = 3;

const CharacterInGame& SteeredShip()
{
    return *GameController::Instance().BattleShip();
}

/// Where on the screen's width the ship would be at that x.
float ViewportXOf(float x)
{
    const Vec3 ship = SteeredShip().Object().Position();
    return GameController::Instance().GetCameraHandler().InGameCamera->WorldToViewportPoint({x, ship.y, ship.z}).x;
}

float SecondsToCome(float distance)
{
    return distance / GameController::Instance().BackGround().GetObstacleSpeed();
}

/// Visits the blocks that are on screen and have not passed the ship.
template <class Visitor>
void ForEachBlockAhead(const Visitor& visit)
{
    const Span ahead{SteeredShip().MinZBoarder(), GameController::Instance().GetCameraHandler().WorldTop.z};
    for (const ObstacleRoot* row : ObstacleController::Instance().ObstacleRootListForRepresentCount) {
        for (const Obstacle* block : row->GetObstacleSet()) {
            if (!block->DestroyedFlag && block->Borders().z.Overlaps(ahead))
                visit(*block);
        }
    }
}

/// The x of a pick-up that will reach the ship within that many seconds.
std::optional<float> PickUpBefore(float deadline)
{
    const CharacterInGame& ship = SteeredShip();
    const float reach = FIELD_EDGE - ship.Size / 2;
    for (const Item* item : ItemController::Instance().Items()) {
        const Vec3 position = item->Object().Position();
        const float arrival = SecondsToCome(position.z - ship.Object().Position().z);
        if (arrival > 0 && arrival < deadline)
            return std::clamp(position.x, -reach, reach);
    }
    return std::nullopt;
}

float ChooseX(const std::vector<SeenLine>& lines)
{
    const CharacterInGame& ship = SteeredShip();
    const Route route = PlanRoute(lines, ship.Object().Position().x, ship.Size);
    if (lines.empty())
        return PickUpBefore(UNLIMITED).value_or(route.x);

    const SeenLine& next = lines.front();
    if (const auto pickUp = PickUpBefore(next.arrival - SAFETY_MARGIN))
        return *pickUp;

    const SeenBlock& weakest = *std::ranges::min_element(next.blocks, {}, &SeenBlock::hp);
    const bool hasTime = next.arrival > std::abs(weakest.x - route.x) / HAND_SPEED + SAFETY_MARGIN;
    return route.isOpen && hasTime ? weakest.x : route.x;
}

} // namespace

Vec2 Bot::Steer()
{
    _sinceLook += Time::FRAME;
    if (_sinceLook >= REACTION_TIME)
        _targetX = _chosenX;
    if (_sinceLook >= LOOK_INTERVAL)
        Look();

    if (_targetX) {
        const float x = SteeredShip().Object().Position().x;
        const float step =
            std::clamp((*_targetX - x) * HAND_EASING, -HAND_SPEED * Time::FRAME, HAND_SPEED * Time::FRAME);
        _finger.x = Clamp01(_finger.x + ViewportXOf(x + step) - ViewportXOf(x));
    }
    return _finger;
}

bool Bot::Regrip()
{
    const float underShip = ViewportXOf(SteeredShip().Object().Position().x);
    if (std::abs(_finger.x - underShip) <= MOST_SLIP)
        return false;
    _finger.x = underShip;
    return true;
}

void Bot::Look()
{
    const Span shipDepth = SteeredShip().Borders().z;
    std::map<float, SeenLine> linesByDepth;
    std::unordered_map<int, SeenBlock> seen;
    ForEachBlockAhead([&](const Obstacle& block) {
        const Span depth = block.Borders().z;
        SeenLine& line = linesByDepth[depth.min];
        line.arrival = SecondsToCome(depth.min - shipDepth.max) - REACTION_TIME;
        line.departure = SecondsToCome(depth.max - shipDepth.min) - REACTION_TIME;
        line.blocks.push_back(seen[block.Object().Id()] = Judge(block));
    });

    std::vector<SeenLine> lines;
    for (auto& entry : linesByDepth) {
        if (entry.second.departure > 0)
            lines.push_back(std::move(entry.second));
    }
    _chosenX = ChooseX(lines);
    _lastSeen = std::move(seen);
    _sinceLook = 0;
}

SeenBlock Bot::Judge(const Obstacle& block) const
{
    // Even a block with nothing left is in the way.
    const auto hp = static_cast<float>(std::max(block.HP(), 1));
    SeenBlock now{.x = block.Object().Position().x, .hp = block.HasStar() ? hp / STAR_APPEAL : hp};
    const auto remembered = _lastSeen.find(block.Object().Id());
    if (remembered == _lastSeen.end())
        return now;

    const SeenBlock& before = remembered->second;
    now.velocity = (now.x - before.x) / _sinceLook;
    now.range = before.range;
    if (now.velocity * before.velocity < 0)
        (now.velocity < 0 ? now.range.max : now.range.min) = std::round(before.x);
    return now;
}

} // namespace Playtest
