/*
 * Checks that a pool of templated objects reuses what was returned, last in first out, and reports
 * what it cannot build. The pooled component logs the calls it gets in `history`, so one string
 * shows their order and whether the object was active at the time. A template has to be registered
 * before Create is called for its path, since the pool builds new objects from it.
 */
#include "foundation/FoundationTest.h"
#include "foundation/pools/PoolableComponent.h"
#include "foundation/pools/TemplateObjectPool.h"

using namespace FrameWork;
using testing::HasSubstr;

namespace {

/// Writes down what the pool does to it, and whether its object was active then.
template <typename Key>
struct Pooled : PoolableComponent<Key> {
    void Load(PoolKey<Key> type) override
    {
        // Pooled keeps no key of its own: `Type()` comes from the base class, so the base has to
        // get the key too.
        PoolableComponent<Key>::Load(type);
        history += "load ";
    }

    // The expected histories hold plain "out " and "in ", so the object must be active before
    // OnActivated and stay so until OnDeactivated has run.
    void OnActivated() override { history += this->IsActive() ? "out " : "out-inactive "; }
    void OnDeactivated() override { history += this->IsActive() ? "in " : "in-inactive "; }
    void Destroy() override { history += "destroy "; }

    std::string history;
};

using PooledItem = Pooled<EItem>;
using PooledShot = Pooled<std::string>;

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest()
    {
        Resources::RegisterTemplate("Obj/Item/PowerUp", [](SceneObject& root) { root.Add<PooledItem>(); });
        items.Initialize();
    }

    TemplateObjectPool<EItem, PooledItem> items{"Obj/Item"};
};

TEST_F(ObjectPoolTest, HandsOutTheObjectReturnedLast)
{
    PooledItem* first = items.Create(EItem::PowerUp);
    PooledItem* second = items.Create(EItem::PowerUp);
    ASSERT_NE(first, second);
    items.Release(second);
    // `second` went back before `first`, so the next Create must give `first`.
    items.Release(first);
    EXPECT_EQ(items.PooledObjectCount(EItem::PowerUp), 2);
    EXPECT_EQ(second->Object().Path(), "ObjectPool/PowerUp");
    EXPECT_FALSE(second->Object().IsActiveSelf());

    EXPECT_EQ(items.Create(EItem::PowerUp), first);
    // One "load" for two "out"s: a reused object is not loaded again.
    EXPECT_EQ(first->history, "load out in out ");
    EXPECT_EQ(items.PooledObjectCount(EItem::PowerUp), 1);
}

TEST_F(ObjectPoolTest, PathsAreSeparateKeysUnderTheOneSharedRoot)
{
    for (const char* path : {"Obj/Red", "Obj/Blue"})
        Resources::RegisterTemplate(path, [](SceneObject& root) { root.Add<PooledShot>(); });
    TemplateObjectPool<std::string, PooledShot> shots;
    shots.Initialize();
    // Both `items` and `shots` are initialized by now, yet they share one root object.
    EXPECT_EQ(Scene::Roots().size(), 1);

    shots.Release(shots.Create("Obj/Red"));
    EXPECT_EQ(shots.Create("Obj/Blue")->Type(), "Obj/Blue");
    EXPECT_EQ(shots.PooledObjectCount("Obj/Red"), 1);
}

TEST_F(ObjectPoolTest, AMissingOrWrongTemplateGivesNothingUntilItIsThere)
{
    // Create gives null for the missing template and Release takes that null; each logs its own
    // message.
    const std::string log = StderrOf([this] { items.Release(items.Create(EItem::TwoWay)); });
    EXPECT_THAT(log, HasSubstr("CreatePrefab Fail! [Obj/Item/TwoWay]"));
    EXPECT_THAT(log, HasSubstr("object to release can't be null!"));

    // This template exists but adds no PooledItem, so the result is still null.
    Resources::RegisterTemplate("Obj/Item/TwoWay", [](SceneObject&) {});
    EXPECT_EQ(items.Create(EItem::TwoWay), nullptr);

    Resources::RegisterTemplate("Obj/Item/TwoWay", [](SceneObject& root) { root.Add<PooledItem>(); });
    EXPECT_NE(items.Create(EItem::TwoWay), nullptr);
}

TEST_F(ObjectPoolTest, DestroyingThePoolTouchesOnlyFreeObjects)
{
    PooledItem* inUse = items.Create(EItem::PowerUp);
    PooledItem* returned = items.Create(EItem::PowerUp);
    items.Release(returned);
    items.Destroy();

    EXPECT_EQ(inUse->history, "load out ");
    EXPECT_EQ(returned->history, "load out in destroy ");
    EXPECT_EQ(items.Create(EItem::PowerUp)->history, "load out ");
}

TEST_F(ObjectPoolTest, AFreeObjectThatTheSceneDestroyedIsNeverHandedOut)
{
    PooledItem* lost = items.Create(EItem::PowerUp);
    items.Release(lost);
    // The object dies while it lies free in the pool. The short history below shows that a new one
    // was built.
    lost->Object().Destroy();
    Step();

    EXPECT_EQ(items.Create(EItem::PowerUp)->history, "load out ");
}

} // namespace
