#pragma once

#include "engine/render/Camera.h"
#include "playtest/PreparedSave.h"
#include "run/attack/CharacterAttackPropertyBase.h"
#include "run/bullets/BulletController.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"
#include "support/PlayTest.h"

/// Each character's basic gun.
namespace BasicGun {
inline constexpr int SHERING = 1001;
inline constexpr int MINGMING = 1012;
inline constexpr int MIMI = 1023;
inline constexpr int CHACHA = 1034;
inline constexpr int ASKA = 1045;
inline constexpr int BOOMSHAKA = 1056;
inline constexpr int MINGKU = 1067;
inline constexpr int LUCIA = 1078;
} // namespace BasicGun

/// A run in the real game, on a field that the test lays out by hand.
class FieldTest : public PlayTest {
protected:
    void StartRunWith(int gun)
    {
        Play([gun](SaveData& save) { Playtest::SelectGun(save, gun); });
        StartRun();
    }

    /// No row comes by itself, no level starts, and the ship holds its fire.
    void StartQuietRun(int gun = BasicGun::SHERING)
    {
        StartRunWith(gun);
        Rows().StopAllRoutines();
        Rows().SetInitLineNum(1000);
        Ship().SetMakingBulletSpeed(0);
        Ship().EquippedCharacter().ReleaseAllBullet();
    }

    /// Spawns a row with its nearest line that far ahead of the ship, and gives every block `hp`.
    static ObstacleRoot& PlaceRow(EObstacle kind, float ahead, float hp = 1000)
    {
        Rows().MakeNewObstacle(kind);
        Rows().ElectRepresentObstacleRoot();
        ObstacleRoot& row = *Rows().ObstacleRootListForRepresentCount.back();
        row.Object().SetPosition({0, 0, Ship().Object().Position().z + ahead});
        for (Obstacle* block : row.GetObstacleSet())
            block->Init(hp, false, hp);
        return row;
    }

    static void PutShipAt(float x) { Ship().Object().Translate(RIGHT * (x - ShipX())); }

    /// The screen point over the place `x` on the ship's line.
    static Vec2 Over(float x)
    {
        const Vec3 place{x, 0, Ship().Object().Position().z};
        return Game().GetCameraHandler().InGameCamera->WorldToViewportPoint(place);
    }

    void LeaveRun()
    {
        driver->Back();
        Answer(true);
    }

    static GameController& Game() { return GameController::Instance(); }
    static ObstacleController& Rows() { return ObstacleController::Instance(); }
    static CharacterInGame& Ship() { return *Game().BattleShip(); }
    static BulletController& Bullets() { return Ship().EquippedCharacter().GetBulletController(); }
    static float ShipX() { return Ship().Object().Position().x; }
    static bool IsDead() { return Game().GameEndingFlag(); }
    static std::int64_t Score() { return PlayerData::Instance().CurrentGameScore(); }
};
