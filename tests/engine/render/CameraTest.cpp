/*
 * Checks that a camera's conversions between world, viewport and screen agree with its matrix, how
 * the view adapts to the screen's shape, and which camera is the main one. The tests place cameras
 * in a scene and compare results that were reached by different paths.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsRaysAndThePictureAgree)
{
    SceneObject& object = Scene::Create("Camera").SetLocalPosition({1, 8, -6}).SetLocalRotation(Euler(40, 15, 0));
    const Camera& camera = object.Add<Camera>();

    // The third component is the depth in front of the camera, which is why it must come back as
    // clip.w below.
    for (const Vec3 pixel : {Vec3(270, 480, 5), Vec3(0, 0, 2), Vec3(500, 900, 40)}) {
        const Vec3 world = camera.ScreenToWorldPoint(pixel);
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), pixel), 0.01F);

        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 0.001F);

        const Vec4 clip = camera.ViewProjection() * Vec4(world, 1);
        // Dividing by w gives -1 to 1; adding 1 and halving gives 0 to 1, which the screen size
        // turns into pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0F) / 2.0F * Screen::Size(), Vec2(pixel)), 0.01F);
        EXPECT_NEAR(clip.w, pixel.z, 0.001F);
    }
}

TEST_F(CameraTest, ATallerScreenKeepsTheWidthAndSeesMore)
{
    const Camera& camera = Scene::Create("Camera").Add<Camera>(Camera::Setup{.fieldOfView = 90});
    EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({1, 1, 16}), Vec3(9, 16, 16)), 0.001F);

    runtime->SetScreenSize({540, 1260});
    // The half width stays 9, so the half height becomes 9 * 1260 / 540 = 21.
    EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({1, 1, 16}), Vec3(9, 21, 16)), 0.001F);
}

TEST_F(CameraTest, TheMainCameraIsTheHighestAndThenTheLatest)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& high = Scene::Create("High").Add<Camera>(Camera::Setup{.priority = 1});
    Camera& first = Scene::Create("First").Add<Camera>();
    Camera& second = Scene::Create("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &high);

    high.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Switching a camera on again makes it the latest among those of equal priority.
    first.Object().SetActive(false).SetActive(true);
    EXPECT_EQ(Camera::Main(), &first);
}

} // namespace
