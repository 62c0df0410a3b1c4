#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "run/ground/SpeedDrift.h"
#include "run/obstacles/IBalanceTableAdapter.h"

#include <array>

/// The ground: two tiles that scroll towards the ship and leapfrog each other. It wears the current level's colour and
/// rails, and is the one source of the scroll speed.
class Background : public Component {
public:
    static constexpr float PLANE_SIZE = 30;
    /// A tile has the children "Ground", "Level0" (the basic rail), "Level1" to "Level9" and "Level_Extra". Of the
    /// rails only "Level0" starts active.
    static constexpr int LAST_LEVEL_RAIL = 9;

    struct Wiring {
        Ref<SceneObject> UpwardPlane;
        Ref<SceneObject> DownwardPlane;
    };

    explicit Background(Wiring wiring) : _wiring(wiring) {}

    /// The ground's colour before the first level.
    Color OriginColor;

    void Init();
    /// Shows the mode's basic rails and sets the ground moving.
    void ReadyForRun(EGameMode gameMode, const LevelList& levels);
    /// Puts the colour and the tiles back as they were before the run.
    void InitForRestart();

    EGameMode GameMode() const { return _gameMode; }
    /// Units a second, for the ground and everything on it.
    float GetObstacleSpeed() const;
    /// Drops back to the base speed.
    void Clear() { _speedDrift.Reset(); }

    /// Turns the ground to a colour over one second.
    void SetColor(Color newColor);
    /// Lets each tile take the current level's rail the next time that it is out of sight.
    void MakeUpdateLailEnable();

private:
    struct Tile {
        Ref<SceneObject> object;
        Ref<MeshRenderer> ground;
        Ref<SceneObject> rail;
    };

    void Update() override;

    void PlaceTilesAtStart();
    void Leapfrog();
    void UpdateLail();
    static void ShowRail(Tile& tile, std::string_view level);
    void PaintGround(Color color);
    Routine ColorChangeCoroutine(Color newColor);

    static inline const Vec3 _upwardInitPos{0, 0, PLANE_SIZE};
    static inline const Vec3 _downwardInitPos{0, 0, 0};

    Wiring _wiring;
    Tile _currUpwardPlane;
    Tile _currDownwardPlane;
    /// The levels that have a rail of their own; the first wears "Level1".
    std::vector<const IBalanceTableAdapter*> _railLevels;
    /// A new level's rail has yet to reach both tiles, and how many have it.
    bool _railUpdateFlag = false;
    int _railChangeCount = 0;
    bool _startFlag = false;
    EGameMode _gameMode = EGameMode::Normal;
    SpeedDrift _speedDrift;
    RoutineHandle _colorChange;
};
