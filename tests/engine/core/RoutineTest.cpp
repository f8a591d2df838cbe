/*
 * Checks how coroutines attached to a component start, wait, fail and end. StartRoutine runs a
 * routine to its first wait at once; after that, the frame loop resumes it when the wait is over.
 * The tests read the host's counters to see how far the routines got, and the application's
 * routine count to see whether finished or orphaned ones were removed.
 */
#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace engine;

namespace {

struct Host : Component
{
    int scaledTicks = 0;
    int realTicks = 0;
    int steps = 0;

    Routine CountScaled()
    {
        // Has no end of its own, so the routine stays in the application's count until its host is
        // destroyed.
        for (;;) {
            co_await WaitForSeconds(0.5);
            ++scaledTicks;
        }
    }
    Routine CountReal()
    {
        for (;;) {
            co_await WaitForSecondsRealtime(0.5);
            ++realTicks;
        }
    }
    Routine FailAfterOneFrame()
    {
        ++steps;
        co_await NextFrame{};
        // Thrown after the first wait, so the error surfaces in the frame loop and not in the
        // StartRoutine call.
        throw std::runtime_error("routine failed");
    }
    Routine Inner()
    {
        ++steps;
        co_await WaitFrames(2);
        ++steps;
    }
    Routine Outer()
    {
        co_await Inner();
        // Ten sets this step apart from Inner's two single steps, so the total tells which parts
        // have run.
        steps += 10;
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, ScaledRoutinesStandStillAtTimeScaleZeroWhileRealTimeOnesGoOn)
{
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(host->CountScaled());
    host->StartRoutine(host->CountReal());
    // Quarter-second frames keep every sum exact.
    for (int i = 0; i < 8; ++i) {
        app.RunFrame(0.25);
    }
    // Eight frames of 0.25 s make 2 s, which is four waits of 0.5 s.
    EXPECT_EQ(host->scaledTicks, 4);
    EXPECT_EQ(host->realTicks, 4);
    Time::SetTimeScale(0);
    for (int i = 0; i < 8; ++i) {
        app.RunFrame(0.25);
    }
    // Another 2 s of real time took realTicks from 4 to 8, while scaled time stood still.
    EXPECT_EQ(host->scaledTicks, 4);
    EXPECT_EQ(host->realTicks, 8);
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutineAndIsLogged)
{
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(host->FailAfterOneFrame());
    host->StartRoutine(host->CountScaled());
    EXPECT_EQ(host->steps, 1); // eager first step
    // Long enough for both the single-frame wait before the failure and one wait of 0.5 s in the
    // other routine.
    app.Advance(0.6);
    EXPECT_EQ(log.Count("routine failed"), 1u);
    // The failed routine has been removed, and CountScaled is the one left.
    EXPECT_EQ(app.Routines().Count(), 1u);
    EXPECT_GE(host->scaledTicks, 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost)
{
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    host->StartRoutine(host->CountScaled());
    EXPECT_EQ(app.Routines().Count(), 1u);
    Object::Destroy(go);
    app.RunFrame();
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutinesRunEagerlyAndResumeTheirCaller)
{
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->steps, 1);
    app.RunFrame();
    // The first of the two frames Inner waits for has passed, so nothing has moved yet.
    EXPECT_EQ(host->steps, 1);
    app.RunFrame();
    // Inner's last step and Outer's continuation happen in the same frame: 1 + 1 + 10 = 12.
    EXPECT_EQ(host->steps, 12);
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesOfAnInactiveHostWait)
{
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    host->StartRoutine(host->CountScaled());
    go->SetActive(false);
    // Twice the wait passes in this frame, yet the routine is not resumed.
    app.RunFrame(1.0);
    EXPECT_EQ(host->scaledTicks, 0);
    go->SetActive(true);
    app.RunFrame();
    // A short default frame is enough, so the time spent inactive counted towards the wait. The
    // overdue routine ticks once, not twice for the full second.
    EXPECT_EQ(host->scaledTicks, 1);
}

} // namespace
