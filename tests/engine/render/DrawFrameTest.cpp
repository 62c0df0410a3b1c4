/*
 * Draws small scenes into a RecordingVideo and checks the triangles, draw calls and vertices that
 * arrive. The fixture supplies the camera, At places an object, and DrawFrame returns the counts
 * while the video keeps the list. Particle tests advance the clock between frames, so they depend
 * on the order of stepping and drawing.
 */
#include "engine/render/DrawFrame.h"

#include "RecordingVideo.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TestMeshes.h"

using namespace Engine;

namespace {

/// A camera at the origin that looks along +z, with a plain sky, which takes no triangles.
class DrawFrameTest : public EngineTest {
protected:
    DrawFrameTest()
    {
        Scene::Create("Camera").Add<Camera>(Camera::Setup{.farPlane = 50, .skyTop = {}, .skyBottom = {}});
    }

    static SceneObject& At(Vec3 position) { return Scene::Create("Thing").SetLocalPosition(position); }

    RecordingVideo video;
};

TEST_F(DrawFrameTest, OnlyWhatCanBeSeenReachesTheDevice)
{
    // A cube on the axis shows its front, two triangles; off the axis to the upper right it shows
    // three faces, six triangles. An outline adds two triangles for each of six strokes. The
    // stretched cube has its centre outside the view but spans x from 0 to 60, so culling must go
    // by its extent.
    const struct {
        const char* what;
        Vec3 position;
        Vec3 scale;
        float outline;
        int triangles;
    } cases[] = {
        {"one face", {0, 0, 10}, Vec3(1), 0, 2},
        {"three faces", {1, 1, 10}, Vec3(1), 0, 6},
        {"mirrored", {1, 1, 10}, {-1, 1, 1}, 0, 6},
        {"three faces and six strokes", {1, 1, 10}, Vec3(1), 2, 6 + 12},
        {"stretched into view from outside", {30, 0, 10}, {60, 1, 1}, 0, 2},
        {"beside the view", {5, 0, 10}, Vec3(1), 2, 0},
        {"behind the camera", {0, 0, -10}, Vec3(1), 2, 0},
        {"beyond the far plane", {0, 0, 60}, Vec3(1), 2, 0},
        {"shrunk to nothing", {0, 0, 10}, Vec3(0), 2, 0},
    };
    for (const auto& test : cases) {
        SceneObject& cube = At(test.position).SetLocalScale(test.scale);
        cube.Add<MeshRenderer>(UnitCube(), Material::Toon(test.outline));
        EXPECT_EQ(DrawFrame(video).triangles, test.triangles) << test.what;
        // Takes the cube out of the scene, or it would be counted in the next case.
        cube.SetActive(false);
    }
}

TEST_F(DrawFrameTest, ManyObjectsAndMaterialsTakeOneCallForEachPass)
{
    for (int index = 0; index < 20; ++index) {
        // Materials alternate between neighbours, so a renderer that started a new call at each
        // change of material would need far more than three.
        SceneObject& thing = At({0, -2, 10 + index});
        thing.Add<MeshRenderer>(UnitCube(), index % 2 == 0 ? Material::Toon(2) : Material::Block())
            .AddSlot(UnitCube(), Material::PlanarShadow(-3));
        thing.Add<Billboard>(index % 2 == 0 ? Material::Additive() : Material::Transparent(), Vec2(1));
    }
    EXPECT_EQ(DrawFrame(video).drawCalls, 3);
}

TEST_F(DrawFrameTest, ABurstFollowsScaledTimeEndsAndRestartsWithoutTouchingTheGamesChance)
{
    SceneObject& effect = At({0, 0, 10});
    effect.Add<ParticleSystem>(ParticleSystem::Setup{.burst = 5, .lifetime = {0.5F}});
    StepSeconds(0.25F);
    // Five particles of one quad each make ten triangles.
    EXPECT_EQ(DrawFrame(video).triangles, 10);

    // Copied, because the next DrawFrame replaces the recorded list.
    const Vec4 beforePause = video.frame.Vertices()[0].position;
    Time::SetScale(0);
    StepSeconds(1);
    ASSERT_EQ(DrawFrame(video).triangles, 10);
    EXPECT_EQ(video.frame.Vertices()[0].position, beforePause);

    Time::SetScale(1);
    // The age reaches 0.25 + 0.3 = 0.55 seconds, past the lifetime of 0.5; the paused second does
    // not count.
    StepSeconds(0.3F);
    EXPECT_EQ(DrawFrame(video).triangles, 0);
    effect.SetActive(false).SetActive(true);
    EXPECT_EQ(DrawFrame(video).triangles, 10);

    const int afterDrawing = Random::Range(0, 1'000'000);
    Restart();
    // The first number after a restart equals the one drawn after the particles, so they took
    // nothing from the shared sequence.
    EXPECT_EQ(Random::Range(0, 1'000'000), afterDrawing);
}

TEST_F(DrawFrameTest, AStreamOfParticlesLevelsOff)
{
    At({0, 0, 10}).Add<ParticleSystem>(ParticleSystem::Setup{.rate = 20, .lifetime = {0.5F}});
    StepSeconds(60.02F);
    // Twenty a second that live for half a second leave 10 alive, two triangles each.
    EXPECT_EQ(DrawFrame(video).triangles, 2 * 10);
}

TEST_F(DrawFrameTest, ALineCoversItsLengthWithoutGapsWhateverItsTextureDoes)
{
    const Sprite unreadable;
    auto& line = At({-1, 0, 10}).Add<LineRenderer>(Material::Additive({}, &unreadable), 0.2F);
    line.SetPosition(1, {2, 0, 0});
    // Turns the viewport's 0 to 1 into -1 to 1. The line runs from x = -1 to 1 in the world, so
    // its start lies at -end.
    const float end = 2 * Camera::Main()->WorldToViewportPoint({1, 0, 10}).x - 1;

    for (const Vec2 offsetAndScale : {Vec2(0, 1), Vec2(-7.3F, 2.5F), Vec2(0.9F, 0.3F), Vec2(4, 0)}) {
        line.GetMaterial().mainTextureOffset.x = offsetAndScale.x;
        line.GetMaterial().mainTextureScale.x = offsetAndScale.y;
        DrawFrame(video);

        // Walks the quads from left to right: each must begin where the one before ended. With no
        // quads, reached would stay at -end and fail the last check.
        float reached = -end;
        for (auto quad = video.frame.Vertices(); !quad.empty(); quad = quad.subspan(4)) {
            EXPECT_NEAR(quad[0].position.x / quad[0].position.w, reached, 1e-4F);
            reached = quad[1].position.x / quad[1].position.w;
        }
        EXPECT_NEAR(reached, end, 1e-4F);
    }
}

} // namespace
