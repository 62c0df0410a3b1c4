/*
 * Fires small boxes along +z at walls and casts rays at such walls, checking what is met and in
 * which order. Wall and Shoot build the scene, a step of the runtime moves the bodies, and Toucher
 * notes the names it enters for the tests to read.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr int WALLS = 9;

class Toucher : public Component {
public:
    std::vector<std::string> touched;
    bool stopsAtContact = false;

private:
    void OnTriggerEnter(BoxCollider& other) override
    {
        touched.push_back(other.Object().Name());
        // Switching the bullet off inside the callback must end the sweep under way, or the wall
        // behind would be noted too.
        Object().SetActive(!stopsAtContact);
    }
};

class PhysicsTest : public EngineTest {
protected:
    static void Wall(const char* name, float z, int layer = WALLS)
    {
        Scene::Create(name).SetLayer(layer).SetLocalPosition({0, 0, z}).Add<BoxCollider>();
    }

    static Toucher& Shoot(float speed)
    {
        SceneObject& bullet = Scene::Create("bullet");
        bullet.Add<BoxCollider>(Vec3(0.1F));
        auto& body = bullet.Add<Rigidbody>(MaskOf(WALLS));
        body.SetKinematic(false);
        body.SetVelocity(FORWARD * speed);
        return bullet.Add<Toucher>();
    }
};

TEST_F(PhysicsTest, AFastBodyMeetsTheNearestBoxFirstAndNoneAfterItIsDeactivated)
{
    Wall("far", 8);
    Wall("near", 5);
    Wall("other layer", 2, 3);
    // At sixty frames a second, 6000 units a second is 100 in one frame, well past both walls.
    const Toucher& piercing = Shoot(6000);
    Toucher& plain = Shoot(6000);
    plain.stopsAtContact = true;
    Step();
    EXPECT_THAT(piercing.touched, ElementsAre("near", "far"));
    EXPECT_THAT(plain.touched, ElementsAre("near"));
}

TEST_F(PhysicsTest, MotionFollowsTheCappedFrameTimeAndALastingContactCountsOnce)
{
    Wall("wall", 1);
    const Toucher& bullet = Shoot(1);
    StepSeconds(1);
    // Five seconds count as 0.1, which takes the bullet from 1 to 1.1, still inside the wall.
    runtime->Step(5);
    Time::SetScale(0);
    Step(10);
    EXPECT_NEAR(bullet.Object().Position().z, 1.1F, 1e-4);
    EXPECT_THAT(bullet.touched, ElementsAre("wall"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestActiveBoxOfItsLayersWithinItsLength)
{
    Wall("hidden", 2);
    Wall("other layer", 3, 3);
    Wall("far", 8);
    Wall("near", 5);
    Scene::Find("hidden")->SetActive(false);

    const auto hit = Physics::Raycast({Vec3(0), FORWARD}, UNLIMITED, MaskOf(WALLS));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "near");
    // The box is one unit deep, so its face is at 5 - 0.5, out of reach for a length of 4.
    EXPECT_FLOAT_EQ(hit->point.z, 4.5F);
    EXPECT_FALSE(Physics::Raycast({Vec3(0), FORWARD}, 4, MaskOf(WALLS)));
    EXPECT_FALSE(Physics::Raycast({RIGHT, FORWARD}, UNLIMITED, MaskOf(WALLS)));
}

} // namespace
