/*
 * Runs whole frames of the fixture's app and checks when TimerManager calls back, in which frame
 * and in which order. The probe component and the timer callbacks write to one journal, so a
 * single comparison shows order and count together. The remaining tests use flags and counters,
 * and after empty or throwing waits they also look at the log and at the number of routines still
 * alive.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/TimerManager.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Writes "update" and "late" for its frame steps; its first Update may run a piece of work.
struct FrameProbe : engine::Component
{
    Journal* journal = nullptr;
    std::function<void()> onFirstUpdate;
    void Update() override
    {
        journal->push_back("update");
        if (onFirstUpdate) {
            // The member is emptied before the work runs, so the work is done in one Update only
            // and later frames write just their two steps.
            std::exchange(onFirstUpdate, nullptr)();
        }
    }
    void LateUpdate() override { journal->push_back("late"); }
};

class TimerRoutinesTest : public EngineTest
{
protected:
    TimerRoutinesTest() : timers(*TimerManager::Instance())
    {
        probe = engine::GameObject::Create("probe")->AddComponent<FrameProbe>();
        // Must be set before the first frame, as both frame steps write through the pointer
        // without checking it.
        probe->journal = &journal;
    }

    TimerManager& timers;
    FrameProbe* probe;
    Journal journal;
};

TEST_F(TimerRoutinesTest, AnEndOfFrameWaitCallsAfterTheLateStepOfTheSameFrame)
{
    // Asked from inside Update, so the late step of this frame is still to come. The four forms
    // then call back in the order they were asked.
    probe->onFirstUpdate = [&] {
        timers.WaitForEndOfFrame([&] { journal.push_back("callback"); });
        timers.WaitForEndOfFrame<int>([&](int n) { journal.push_back("arg " + std::to_string(n)); }, 3);
        timers.WaitEndOfFrame([&] { journal.push_back("action"); });
        timers.WaitForEndOfFrame(
            [&](const std::vector<engine::Value>& args) { journal.push_back("args " + args.at(1).ToText()); },
            {engine::Value(1), engine::Value("b")});
    };
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"update", "late", "callback", "arg 3", "action", "args b"}));
    journal.clear();
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"update", "late"})); // once only
}

TEST_F(TimerRoutinesTest, AnEndOfFrameWaitAskedBetweenFramesCallsAtTheEndOfTheNextFrame)
{
    timers.WaitEndOfFrame([&] { journal.push_back("action"); });
    EXPECT_TRUE(journal.empty());
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"update", "late", "action"}));
}

TEST_F(TimerRoutinesTest, YieldOfZeroFramesCallsBeforeItReturns)
{
    bool called = false;
    timers.Yield(0, [&] { called = true; });
    EXPECT_TRUE(called);
    called = false;
    // A negative count is treated like zero, so the callback has run by the time Yield returns.
    timers.Yield(-3, [&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(TimerRoutinesTest, YieldOfTwoFramesCallsTwoFramesLater)
{
    // -1 means not called yet. Asked in frame 10, the callback must see frame 12, and nothing may
    // happen after the first of the two frames.
    int64_t calledIn = -1;
    int64_t askedIn = engine::Time::frameCount();
    timers.Yield(2, [&] { calledIn = engine::Time::frameCount(); });
    app.RunFrame();
    EXPECT_EQ(calledIn, -1);
    app.RunFrame();
    EXPECT_EQ(calledIn, askedIn + 2);
}

TEST_F(TimerRoutinesTest, AWaitWithoutCallbackDoesNothing)
{
    timers.Yield(1, nullptr);
    timers.Yield(0, nullptr);
    timers.WaitEndOfFrame(nullptr);
    timers.WaitForEndOfFrame<int>(nullptr, 1);
    timers.WaitForEndOfFrame(CallbackWithParam(), {engine::Value(1)});
    timers.WaitForEndOfFrameLua(engine::LuaFunction(), {});
    // Three frames outlast the longest wait here, so a count of 0 shows that no routine is left
    // pending.
    app.RunFrames(3);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(TimerRoutinesTest, AnErrorInAWaitEndsThatWaitOnlyAndIsLogged)
{
    bool other = false;
    // Both waits end in the same frame, so the second one shows that an exception does not take
    // its neighbour down.
    timers.Yield(1, [] { throw std::runtime_error("wait failed"); });
    timers.Yield(1, [&] { other = true; });
    app.RunFrame();
    EXPECT_TRUE(other);
    EXPECT_EQ(log.Count("wait failed"), 1u);
    EXPECT_EQ(app.Routines().Count(), 0u);
}

// Counts one step, suspends until the next frame and never returns, so the counter must stay valid
// for as long as frames are run.
engine::Routine CountFrames(int* steps)
{
    for (;;) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(TimerRoutinesTest, ARoutineOnTheHostRunsItsFirstStepInsideTheStartingCall)
{
    int steps = 0;
    timers.StartRoutine(CountFrames(&steps));
    // The count is 1 before any frame has run, 3 after two frames and 5 after two more with a
    // scene load in between.
    EXPECT_EQ(steps, 1);
    app.RunFrames(2);
    EXPECT_EQ(steps, 3);
    app.Scenes().RegisterScene("Other", [] {});
    app.Scenes().LoadScene("Other");
    app.RunFrames(2);
    EXPECT_EQ(steps, 5); // the host and its routines survive scene loads
}

} // namespace
