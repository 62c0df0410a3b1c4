/*
 * Scrolls two ground tiles without end by moving the far one and placing the near one a tile
 * length behind it. When the far tile comes close, the near one jumps ahead and they swap roles; a
 * new level's rail is put on at that moment. Init must come first, then ReadyForRun for each run,
 * and InitForRestart puts tiles and colour back. The ground stands still while the controller's
 * ending flag is set.
 */
#include "run/ground/Background.h"

#include "devtools/DataViwerUI.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameFactor.h"
#include "foundation/utility/DevVsService.h"
#include "run/flow/GameController.h"
#include "run/obstacles/ObstacleController.h"

namespace {

constexpr std::string_view TOP_COLOR = "_TopColor";
constexpr std::string_view ExtraMode_Level = "_Extra";
/// Once the far tile is this near, the near one is out of sight.
constexpr float LEAPFROG_Z = 5;
constexpr int TILE_COUNT = 2;

} // namespace

void Background::Init()
{
    const auto tileOf = [](SceneObject& plane) {
        return Tile{.object = plane, .ground = plane.Get<MeshRenderer>("Ground"), .rail = plane.Child("Level0")};
    };
    _currUpwardPlane = tileOf(*_wiring.UpwardPlane);
    _currDownwardPlane = tileOf(*_wiring.DownwardPlane);
    PlaceTilesAtStart();
    OriginColor = _currUpwardPlane.ground->GetMaterial().GetColor(TOP_COLOR);
}

void Background::ReadyForRun(EGameMode gameMode, const LevelList& levels)
{
    Clear();
    _startFlag = true;
    _gameMode = gameMode;
    DevVsService::Do([this] {
        DataViwerUI::AddTextFunc([this] {
            return fmt::format("Scroll Speed : {} \nSpeed Update Time : {:.2f}", GetObstacleSpeed(),
                               _speedDrift.SecondsUntilChange());
        });
    });

    _railLevels.clear();
    for (const auto& level : levels) {
        // A level that starts at FIRST_LEVEL_START keeps the basic rail, so the first level kept
        // here has index 0 and wears Level1.
        if (level->StartBlockCount() != FIRST_LEVEL_START)
            _railLevels.push_back(level.get());
    }
    _railUpdateFlag = false;
    for (Tile* tile : {&_currUpwardPlane, &_currDownwardPlane})
        ShowRail(*tile, gameMode == EGameMode::Normal ? "0" : ExtraMode_Level);
}

void Background::InitForRestart()
{
    _colorChange.Stop();
    PaintGround(OriginColor);
    PlaceTilesAtStart();
}

float Background::GetObstacleSpeed() const
{
    switch (_gameMode) {
    case EGameMode::Normal: return GameFactor::ObstacleSpeed;
    case EGameMode::Extra: return GameFactor::ObstacleSpeed + _speedDrift.Value();
    default: return 0;
    }
}

void Background::SetColor(Color newColor)
{
    // Two fades at once would paint over each other. The new one starts from the colour on screen,
    // so there is no jump.
    _colorChange.Stop();
    _colorChange = StartRoutine(ColorChangeCoroutine(newColor));
}

void Background::MakeUpdateLailEnable()
{
    _railUpdateFlag = _gameMode == EGameMode::Normal;
    // Counts from zero again, so both tiles change even if the previous level's rail had reached
    // just one.
    _railChangeCount = 0;
}

void Background::Update()
{
    if (!_startFlag || GameController::Instance().GameEndingFlag())
        return;

    _speedDrift.Advance(Time::Delta());
    SceneObject& far = *_currUpwardPlane.object;
    far.Translate(FORWARD * (-GetObstacleSpeed() * Time::Delta()));
    // Placed from the far tile rather than moved by itself, so that rounding never opens a seam between them.
    _currDownwardPlane.object->SetPosition(far.Position() - FORWARD * PLANE_SIZE);
    if (far.Position().z < LEAPFROG_Z)
        Leapfrog();
}

void Background::PlaceTilesAtStart()
{
    _currUpwardPlane.object->SetPosition(_upwardInitPos);
    _currDownwardPlane.object->SetPosition(_downwardInitPos);
}

void Background::Leapfrog()
{
    if (_railUpdateFlag)
        UpdateLail();
    // With the far tile at 4.9 the near one is at -25.1; it lands at 34.9, again 30 apart, and
    // becomes the far one.
    _currDownwardPlane.object->Translate(FORWARD * (2 * PLANE_SIZE));
    std::swap(_currUpwardPlane, _currDownwardPlane);
}

void Background::UpdateLail()
{
    const auto level = std::ranges::find(_railLevels, ObstacleController::Instance().CurrentBalanceTable());
    // A level without a rail of its own changes nothing; the flag stays set, so the next leapfrog
    // looks again.
    if (level == _railLevels.end())
        return;
    // Index 0 gives rail 1, and index 8 and beyond give 9, the last rail.
    const int rail = std::min(static_cast<int>(level - _railLevels.begin()) + 1, LAST_LEVEL_RAIL);
    ShowRail(_currDownwardPlane, std::to_string(rail));
    _railUpdateFlag = ++_railChangeCount < TILE_COUNT;
}

void Background::ShowRail(Tile& tile, std::string_view level)
{
    // Hiding comes first, so that asking for the rail already shown leaves it visible.
    tile.rail->SetActive(false);
    tile.rail = tile.object->Child(fmt::format("Level{}", level));
    tile.rail->SetActive(true);
}

void Background::PaintGround(Color color)
{
    for (const Tile* tile : {&_currUpwardPlane, &_currDownwardPlane})
        tile->ground->GetMaterial().SetColor(TOP_COLOR, color);
}

Routine Background::ColorChangeCoroutine(Color newColor)
{
    const Color startColor = _currUpwardPlane.ground->GetMaterial().GetColor(TOP_COLOR);
    for (float elapsed = 0; elapsed <= LEVEL_COLOR_SECONDS; co_await EndOfFrame()) {
        elapsed += Time::Delta();
        PaintGround(Lerp(startColor, newColor, elapsed / LEVEL_COLOR_SECONDS));
    }
    // The last step can run past the end, so the exact colour is set here.
    PaintGround(newColor);
}
