/*
 * Counts the steps of coroutines that a component runs, to pin down when they resume, nest and
 * end. The tests start a routine on the fixture's runner, advance the runtime and read the shared
 * counter. StartRoutine runs the first step before it returns, so a count of 1 is expected before
 * a frame has passed.
 */
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Runner : public Component {};

Routine CountAfterEach(Wait wait, int* steps, int limit = 1000)
{
    for (int step = 0; step < limit; ++step) {
        ++*steps;
        co_await wait;
    }
}

class RoutineTest : public EngineTest {
protected:
    Runner& runner = Scene::Create("runner").Add<Runner>();
    int steps = 0;
};

TEST_F(RoutineTest, EachKindOfWaitKeepsItsOwnTime)
{
    struct Case {
        Wait wait;
        float timeScale;
        int stepsInASecond;
    };
    // Sixty frames after the first step make 61; waits of 0.3 seconds add steps at 0.3, 0.6 and
    // 0.9, which makes 4, unless they follow a stopped clock.
    for (const Case& test : {Case{NextFrame(), 0, 61}, Case{EndOfFrame(), 1, 61}, Case{WaitSeconds(0.3F), 1, 4},
                             Case{WaitSeconds(0.3F), 0, 1}, Case{WaitRealSeconds(0.3F), 0, 4}}) {
        steps = 0;
        Time::SetScale(test.timeScale);
        const RoutineHandle routine = runner.StartRoutine(CountAfterEach(test.wait, &steps));
        EXPECT_EQ(steps, 1) << "the first step runs at once";
        StepSeconds(1);
        EXPECT_EQ(steps, test.stepsInASecond);
        // The cases share one counter, so a routine left running would add to the next count.
        routine.Stop();
    }
}

TEST_F(RoutineTest, EndsWhenItsObjectIsMovedUnderAnInactiveOne)
{
    const RoutineHandle routine = runner.StartRoutine(CountAfterEach(NextFrame(), &steps));
    runner.Object().SetParent(&Scene::Create("hidden").SetActive(false));
    // Started under an inactive parent, this one must not take even its first step.
    runner.StartRoutine(CountAfterEach(NextFrame(), &steps));
    runner.Object().SetParent(nullptr);
    Step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(routine.IsRunning());
}

Routine StopItself(Runner* runner, int* steps)
{
    // The local lives in the coroutine's frame, which must outlast the Destroy call below until
    // the step suspends.
    const auto local = std::make_unique<int>(1);
    runner->Object().Destroy();
    *steps += *local;
    co_await NextFrame();
    ++*steps;
}

TEST_F(RoutineTest, MayStopItselfAndFinishItsStep)
{
    runner.StartRoutine(StopItself(&runner, &steps));
    Step(3);
    EXPECT_EQ(steps, 1);
}

Routine AwaitOthers(int* steps)
{
    // With a limit of 0 this ends without suspending, so the next await begins within the same
    // step.
    co_await CountAfterEach(NextFrame(), steps, 0);
    co_await CountAfterEach(NextFrame(), steps, 2);
    *steps += 100;
}

TEST_F(RoutineTest, AwaitsAnotherWithoutLosingAFrame)
{
    const RoutineHandle routine = runner.StartRoutine(AwaitOthers(&steps));
    EXPECT_EQ(steps, 1);
    Step(2);
    // The second frame ends the inner loop and resumes the outer routine at once: 2 + 100.
    EXPECT_EQ(steps, 102);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
