/*
 * Checks the life of a MonoSingleton: it is made on first access, made again after destruction,
 * and reduced to one when a scene holds several.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/MonoSingleton.h"

namespace SingletonSamples {

struct Director : Generic::MonoSingleton<Director> {};

// Having no default constructor, this type cannot be made on demand, so Instance() has to throw
// std::logic_error.
struct WiredDirector : Generic::MonoSingleton<WiredDirector> {
    explicit WiredDirector(int /*wiring*/) {}
};

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, IsMadeOnFirstAccessAndAgainOnceDestroyed)
{
    const Ref<Director> first = Director::Instance();
    EXPECT_EQ(first->Object().Name(), "SingletonSamples.Director");
    EXPECT_EQ(&Director::Instance(), first.Get());

    first->Object().Destroy();
    Step();
    EXPECT_TRUE(Director::Instance().IsActive());
    EXPECT_THROW(WiredDirector::Instance(), std::logic_error);
}

TEST_F(SingletonTest, OnlyTheFirstOfSeveralSurvives)
{
    const std::string log = StderrOf([] {
        Scene::Build([] {
            Scene::Create("First").Add<Director>();
            Scene::Create("Second").Add<Director>();
            // The first one added already answers while the scene is still being built.
            EXPECT_EQ(Director::Instance().Object().Name(), "First");
        });
        Scene::Create("Latecomer").Add<Director>();
    });
    Step();

    EXPECT_THAT(log, testing::HasSubstr("Type[SingletonSamples.Director] Count[2]"));
    // The count is taken after a step and covers whole objects, so "Second" and "Latecomer" must
    // be gone along with their components.
    EXPECT_EQ(Scene::ObjectCount(), 1);
    EXPECT_EQ(Director::Instance().Object().Name(), "First");
}

} // namespace SingletonSamples
