/*
 * Checks the life of objects and components: the order of their hooks, what may change during a
 * frame, searches, parenting and restarts. Recorder appends "object.hook" entries to the fixture's
 * journal, and the tests compare that list with the expected order. TakeJournal empties the list,
 * so a comparison covers just what happened since the last one.
 */
#include "engine/scene/Scene.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Writes its hooks into a shared journal.
class Recorder : public Component {
public:
    // The journal is held by reference and has to outlive the component.
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}

    std::function<void()> onAwake;
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { _journal.push_back(Object().Name() + "." + hook); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }

    void Awake() override
    {
        Note("awake");
        if (onAwake)
            onAwake();
    }

    void Update() override
    {
        Note("update");
        if (onUpdate)
            onUpdate();
    }

    std::vector<std::string>& _journal;
};

class SceneTest : public EngineTest {
protected:
    // The journal is destroyed before the base fixture's members, so the runtime goes first, while
    // hooks can still write to it.
    void TearDown() override { runtime.reset(); }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(SceneTest, ComponentsWakeOnceTheirTemplateStandsAndOnlyWhenActive)
{
    Resources::RegisterTemplate("Things/a", [this](SceneObject& root) {
        // The callback is assigned after Add returns and looks for a child added later still, so
        // it passes only if Awake waits for the whole template.
        root.Add<Recorder>(journal).onAwake = [&root] { EXPECT_NE(root.FindChild("b"), nullptr); };
        SceneObject& child = root.AddChild("b");
        child.Add<Recorder>(journal);
        child.SetActive(false);
    });
    SceneObject& root = Resources::Instantiate("Things/a");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.late"));

    root.Child("b").SetActive(true);
    // Switching the root off and on repeats disable and enable, parent before child, but not
    // awake. Since b has not had a frame yet, its start comes in the next step, and a does not
    // start again.
    root.SetActive(false).SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("b.awake", "b.enable", "a.disable", "b.disable", "a.enable", "b.enable",
                                           "b.start", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(SceneTest, AFailedTemplateDoesNotKeepLaterOnesAsleep)
{
    Resources::RegisterTemplate("broken", [](SceneObject& root) { root.Child("missing"); });
    EXPECT_THROW(Resources::Instantiate("broken"), std::runtime_error);
    EXPECT_THROW(Resources::Instantiate("unknown"), std::runtime_error);
    // The throw must also undo whatever holds back waking during a template, or this component
    // would stay asleep.
    EXPECT_TRUE(Scene::Create("a").Add<Recorder>(journal).IsActive());
}

TEST_F(SceneTest, ChangesDuringAPhaseAreSafe)
{
    auto& first = Scene::Create("a").Add<Recorder>(journal);
    const Ref<Recorder> second = Scene::Create("b").Add<Recorder>(journal);
    // Both starts come before the first update. Then b is disabled at once and misses its update,
    // while c wakes at once, starts in the same frame and joins it from the late phase on.
    first.onUpdate = [&] {
        second->Object().Destroy();
        Scene::Create("c").Add<Recorder>(journal);
        first.Object().SetActive(false);
        EXPECT_TRUE(second) << "freed only at the end of the frame";
    };
    // Drops the awake and enable entries from the set-up.
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.start", "b.start", "a.update", "b.disable", "c.awake", "c.enable",
                                           "a.disable", "c.start", "c.late"));
    EXPECT_FALSE(second);
    EXPECT_THROW(second->Object(), std::logic_error);
}

TEST_F(SceneTest, SearchesSeeActiveObjectsButPathsSeeAll)
{
    SceneObject& root = Scene::Create("root");
    // The leaf is active itself; it is the parent in between that hides it from searches by name,
    // tag and type.
    SceneObject& leaf = root.AddChild("hidden").SetActive(false).AddChild("leaf").SetTag("Leaf");
    leaf.Add<Recorder>(journal);

    EXPECT_EQ(Scene::Find("leaf"), nullptr);
    EXPECT_EQ(Scene::FindWithTag("Leaf"), nullptr);
    EXPECT_TRUE(Scene::FindAll<Recorder>().empty());
    EXPECT_EQ(root.FindInChildren<Recorder>(ESearch::ActiveOnly), nullptr);
    EXPECT_EQ(Scene::Find("root/hidden/leaf"), &leaf);
    EXPECT_NE(root.FindInChildren<Recorder>(ESearch::IncludeInactive), nullptr);

    // Leaving the inactive parent is enough to make the leaf visible to searches again.
    leaf.SetParent(&root);
    EXPECT_EQ(Scene::FindWithTag("Leaf"), &leaf);
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld)
{
    SceneObject& parent = Scene::Create("parent").SetLocalPosition({1, 0, 0}).SetLocalScale(Vec3(2));
    parent.SetLocalRotation(AngleAxis(90, UP));
    SceneObject& child = parent.AddChild("child").SetLocalPosition(FORWARD);
    // The parent doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own x of 1.
    EXPECT_NEAR(child.Position().x, 3, 1e-5);

    parent.Translate(UP);
    child.SetParent(nullptr);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(3, 1, 0)), 0, 1e-5);
    EXPECT_NEAR(child.Forward().x, 1, 1e-5);
    // Without a parent, the child has to carry the scale of 2 itself to look the same.
    EXPECT_FLOAT_EQ(child.LocalScale().y, 2);
}

TEST_F(SceneTest, ARestartBeginsFromNothing)
{
    const Ref<SceneObject> old = Scene::Create("old");
    Time::SetScale(0);
    Restart();
    Scene::Create("new");
    // The reference outlives the old runtime and must read as empty, not dangle.
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::ObjectCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
