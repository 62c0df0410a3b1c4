/*
 * Checks what a player can see of dragons and row numbers on the shortest and the tallest screen.
 * `DrawnArea` draws an object by itself and returns the viewport rectangle of its visible
 * vertices, which the tests compare with the screen's edges or with the score.
 */
#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonObject.h"
#include "engine/render/TextMesh.h"
#include "engine/render/pipeline/RenderQueue.h"
#include "run/FieldTest.h"

#include <algorithm>

namespace {

/// The shortest and the tallest screens that the game fills; others get bars.
constexpr std::array<glm::ivec2, 2> SCREENS{{{540, 960}, {540, 1260}}};

/// Where the visible parts of what is on and under `object` come out on the screen, in viewport coordinates.
std::optional<Rect> DrawnArea(SceneObject& object)
{
    // The object gets a draw list of its own, so nothing else in the scene enters the measurement.
    DrawList list;
    list.Begin({});
    CameraView view(*Camera::Main(), list);
    RenderQueue queue;
    for (Renderer* renderer : object.FindAllInChildren<Renderer>(ESearch::ActiveOnly))
        renderer->Enqueue(view, queue);
    for (const EPass pass : {EPass::Solid, EPass::Shadow, EPass::Blended, EPass::Overlay})
        queue.Draw(view, pass);

    std::optional<Rect> area;
    for (const std::uint32_t index : list.Indices()) {
        const DrawVertex& vertex = list.Vertices()[index];
        // A vertex with four zero channels adds nothing to the picture and would only widen the
        // area.
        if (std::ranges::all_of(vertex.color, [](std::uint8_t channel) { return channel == 0; }))
            continue;
        // Dividing by w gives -1 to 1 across the screen, and the rest maps that to 0 to 1, so the
        // centre, 0, becomes 0.5.
        const Vec2 point = Vec2(vertex.position) / vertex.position.w * 0.5F + 0.5F;
        area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
    }
    // Stays empty when nothing visible was drawn, which callers have to tell apart from an area.
    return area;
}

using RunScreenTest = FieldTest;

TEST_F(RunScreenTest, EveryDragonStaysWholeOnScreenInEveryLane)
{
    constexpr int HIGHEST_LEVEL = 30;
    for (const glm::ivec2 size : SCREENS) {
        // The last look has the widest wings.
        options.size = size;
        // The screen size is set before the game starts, and every dragon is unlocked at the
        // highest level so that its final look is measured.
        Play([](SaveData& save) {
            for (DragonData& dragon : save.DragonDataList) {
                dragon.Unlock();
                dragon.status = {HIGHEST_LEVEL, HIGHEST_LEVEL, HIGHEST_LEVEL};
            }
        });
        StartRun();
        for (const float x : {-2.5F, -2.15F, -1.8F, -1.4F, -1.0F, 0.0F, 1.0F, 1.4F, 1.8F, 2.15F, 2.5F}) {
            PutShipAt(x);
            driver->Wait(Time::FRAME);
            for (DragonObject* dragon : DragonManager::Instance().Enumerator()) {
                const std::optional<Rect> area = DrawnArea(dragon->Object());
                // Stops the test here, because the checks below read the area.
                ASSERT_TRUE(area) << dragon->Object().Name() << " is out of sight with the ship at " << x;
                EXPECT_GE(area->min.x, 0) << dragon->Object().Name() << ", ship at " << x << ", " << size.y;
                EXPECT_LE(area->max.x, 1) << dragon->Object().Name() << ", ship at " << x << ", " << size.y;
                // The left, right and lower edges are checked; the upper one is not.
                EXPECT_GE(area->min.y, 0) << dragon->Object().Name() << ", ship at " << x << ", " << size.y;
            }
        }
    }
}

TEST_F(RunScreenTest, ARowsNumbersShowOnlyBelowTheScore)
{
    for (const glm::ivec2 size : SCREENS) {
        options.size = size;
        StartQuietRun();
        CameraHandler& camera = Game().GetCameraHandler();
        // A score as wide as this makes the panel's area a demanding one to stay clear of.
        camera.SetTextToInGameCameraScoreString("999.9T");
        const std::optional<Rect> score = DrawnArea(camera.InGameScorePanelAttachedToMainCamera->Object());
        ASSERT_TRUE(score);

        const float shipZ = Ship().Object().Position().z;
        const float spawn = camera.GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(1.1F).z;
        // `PlaceRow` is given the distance from the ship, hence the subtraction from the spawn
        // point's world position.
        ObstacleRoot& row = PlaceRow(EObstacle::Line, spawn - shipZ, 999'900);
        driver->Wait(Time::FRAME);
        bool anyShown = false;
        // The row is moved by hand in steps of 0.2 without letting a frame pass, from the spawn
        // point until it is 2 units ahead of the ship.
        for (float z = spawn; z > shipZ + 2; z -= 0.2F) {
            row.Object().SetPosition({0, 0, z});
            for (Obstacle* block : row.GetObstacleSet()) {
                const std::optional<Rect> number = DrawnArea(block->Object().Child("Top/Number"));
                anyShown = anyShown || number;
                if (number) {
                    // Viewport heights grow upwards, so the number's upper edge must lie under the
                    // panel's lower one.
                    EXPECT_LT(number->max.y, score->min.y) << "row at " << z << " on a screen " << size.y << " high";
                }
            }
        }
        // A number that is not drawn passes the loop unchecked, so at least one must have shown
        // for the result to mean anything.
        EXPECT_TRUE(anyShown);
    }
}

} // namespace
