/*
 * Pins down when TimerManager fires its timers, in what order, and what happens when callbacks
 * throw or change the list while it is walked. The tests add timers, step the app with frames of
 * chosen length, and compare the recorded times or counts. Real-time timers follow the unscaled
 * clock, while scaled ones follow the time scale. The list is walked from the last timer to the
 * first, once a frame and before LateUpdate, which explains several of the expected orders.
 */
#include "framework/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using engine::Time;

namespace {

class TimerManagerTest : public EngineTest
{
protected:
    TimerManagerTest() : timers(*TimerManager::Instance()) {}

    // Quarter-second frames keep every sum of times exact.
    void RunQuarterFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(0.25);
        }
    }

    // A callback that records the real time of each firing.
    std::function<void()> Recorder(std::vector<double>& times)
    {
        // The vector is held by reference and must outlive the timer's last firing. Real time is
        // recorded for scaled timers too.
        return [&times] { times.push_back(Time::realtimeSinceStartup()); };
    }

    TimerManager& timers;
};

TEST_F(TimerManagerTest, TheHostIsAHiddenObjectThatSurvivesSceneLoads)
{
    engine::GameObject* host = timers.GetGameObject();
    EXPECT_EQ(host->GetName(), "_TimerManager");
    EXPECT_TRUE(host->IsHiddenInHierarchy());
    EXPECT_EQ(TimerManager::Instance(), &timers);

    int fired = 0;
    timers.AddTimer(1, 0, false, [&] { ++fired; });
    app.Scenes().RegisterScene("Other", [] {});
    app.Scenes().LoadScene("Other");
    // Five frames make 1.25 s, enough for the 1 s timer to fire after the scene change.
    RunQuarterFrames(5);
    EXPECT_EQ(TimerManager::Instance(), &timers);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ANewHostIsMadeWhenTheOldOneIsGone)
{
    // `timers` refers to the manager destroyed here, so the rest of the test must use `fresh`.
    engine::Object::DestroyImmediate(timers.GetGameObject());
    TimerManager* fresh = TimerManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Timers().empty());
}

// One loop count with the firing times expected, measured from the timer's creation, and whether
// the timer is still listed at the end.
struct LoopCase
{
    int loop;
    std::vector<double> firings; // within the first 4.5 s
    bool listedAfter;
};

TEST_F(TimerManagerTest, LoopCountsDecideHowOftenATimerFires)
{
    // Counts of 0 and 1 both mean a single firing, 3 means three firings, and -1 repeats without
    // end.
    const LoopCase cases[] = {
        {0, {1.0}, false},
        {1, {1.0}, false},
        {3, {1.0, 2.0, 3.0}, false},
        {-1, {1.0, 2.0, 3.0, 4.0}, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.loop);
        // A timer left listed by an earlier case would write into a `times` that no longer exists.
        timers.UnInitialize();
        std::vector<double> times;
        // The clock runs on from case to case, so firing times are made relative to this start.
        double start = Time::realtimeSinceStartup();
        auto timer = timers.AddTimer(1, c.loop, false, Recorder(times));
        RunQuarterFrames(18);
        for (double& t : times) {
            t -= start;
        }
        EXPECT_EQ(times, c.firings);
        EXPECT_EQ(timers.IsListed(timer.get()), c.listedAfter);
    }
}

TEST_F(TimerManagerTest, AStoppedRepeatingTimerFiresNoMore)
{
    std::vector<double> times;
    auto timer = timers.AddTimer(1, -1, false, Recorder(times));
    RunQuarterFrames(8);
    timers.Stop(timer);
    // Another 2 s pass here; without the stop, firings at 3.0 and 4.0 would follow.
    RunQuarterFrames(8);
    EXPECT_EQ(times, (std::vector<double>{1.0, 2.0}));
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, AtTimeScaleZeroScaledTimersStandStillWhileRealTimeTimersGoOn)
{
    int scaled = 0;
    int real = 0;
    timers.AddTimer(0.5f, -1, true, [&] { ++scaled; });
    timers.AddTimer(0.5f, -1, false, [&] { ++real; });
    Time::SetTimeScale(0);
    // Eight frames are 2 s of real time: four firings at 0.5 s intervals, and none in frozen game
    // time.
    RunQuarterFrames(8);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 4);
    Time::SetTimeScale(2);
    // At scale 2 each quarter-second frame is 0.5 s of game time, so the scaled timer fires in
    // each of the four frames. The real-time timer gets 1 s and fires twice more, which makes 6.
    RunQuarterFrames(4);
    EXPECT_EQ(scaled, 4);
    EXPECT_EQ(real, 6);
}

TEST_F(TimerManagerTest, APausedRealTimeTimerCountsOnFromItsResumption)
{
    std::vector<double> times;
    auto timer = timers.AddTimer(5, 0, false, Recorder(times));
    // 1 s of the 5 s is used up before the pause, which leaves 4 s.
    RunQuarterFrames(4);
    timers.Pause(timer);
    EXPECT_TRUE(timer->isPause);
    // 10 s pass while paused, far beyond the original due time, and must not be counted.
    RunQuarterFrames(40);
    EXPECT_TRUE(times.empty());
    double resumedAt = Time::realtimeSinceStartup();
    timers.Resume(timer);
    // 15 frames are 3.75 s, just short of the remaining 4 s; the next frame reaches it.
    RunQuarterFrames(15);
    EXPECT_TRUE(times.empty());
    RunQuarterFrames(1);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_DOUBLE_EQ(times[0] - resumedAt, 4.0);
}

TEST_F(TimerManagerTest, APausedScaledTimerDoesNotCount)
{
    int fired = 0;
    auto timer = timers.AddTimer(1, 0, true, [&] { ++fired; });
    timer->Pause();
    // 2 s pass during the pause, twice the timer's duration. It then still needs its full second.
    RunQuarterFrames(8);
    EXPECT_EQ(fired, 0);
    timer->Resume();
    RunQuarterFrames(4);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ATimerFarBehindFiresOncePerFrameUntilItHasCaughtUp)
{
    int fired = 0;
    timers.AddTimer(0.25f, -1, false, [&] { ++fired; });
    // One long frame makes four firings due, at 0.25, 0.5, 0.75 and 1.0 s, but only one is made
    // per frame.
    app.RunFrame(1.0);
    EXPECT_EQ(fired, 1);
    std::vector<int> perFrame;
    for (int i = 0; i < 5; ++i) {
        int before = fired;
        // These frames are so short that five of them stay below 0.08 s. The firings seen are
        // therefore the three still owed, and the next one is not due before 1.25 s.
        app.RunFrame(1.0 / 64);
        perFrame.push_back(fired - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 1, 0, 0}));
}

TEST_F(TimerManagerTest, ALateFiringKeepsThePhase)
{
    std::vector<double> times;
    timers.AddTimer(1, -1, false, Recorder(times));
    app.RunFrame(0.75);
    app.RunFrame(0.5); // fires 0.25 s late
    app.RunFrame(0.5); // so the next firing comes 0.25 s early: due at 2.0
    app.RunFrame(0.25);
    // If the next firing were counted from the late one, it would be due at 2.25 s and missing
    // here.
    EXPECT_EQ(times, (std::vector<double>{1.25, 2.0}));
}

TEST_F(TimerManagerTest, ARaisingCallbackIsLoggedOnceAndItsTimerRemoved)
{
    int calls = 0;
    int other = 0;
    auto failing = timers.AddTimer(0.25f, -1, false, [&] {
        ++calls;
        throw std::runtime_error("timer failed");
    });
    timers.AddTimer(0.25f, -1, false, [&] { ++other; });
    // The failing timer is gone after the first frame, while the other one fires in all four,
    // including the frame of the failure.
    RunQuarterFrames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 4);
    EXPECT_FALSE(timers.IsListed(failing.get()));
    EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"timer failed\n"});
}

TEST_F(TimerManagerTest, ACallbackThatEmptiesTheListEndsTheWalkQuietly)
{
    int others = 0;
    timers.AddTimer(0.25f, -1, false, [&] { ++others; });
    timers.AddTimer(0.25f, -1, false, [&] { ++others; });
    timers.AddTimer(0.25f, -1, false, [&] { timers.UnInitialize(); }); // walked first: the last one
    // The two other timers are due in the same frame, but the list is emptied before the walk
    // reaches them.
    RunQuarterFrames(2);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(timers.Timers().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TimerManagerTest, ACallbackMayStopItsOwnTimer)
{
    int fired = 0;
    // Declared before the timer so that the callback can capture it by reference; it is set long
    // before the first firing.
    std::shared_ptr<Timer> self;
    self = timers.AddTimer(0.25f, -1, false, [&] {
        ++fired;
        timers.Stop(self);
    });
    RunQuarterFrames(4);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, StoppingAnEarlierTimerDoesNotCountTheFiringTimerTwice)
{
    std::vector<double> times;
    // Stands before the firing timer in the list. Removing it moves the firing timer down to the
    // place that a walk towards the front visits next, so a walk by plain index would count the
    // same frame for it twice and bring the firing at 1.0 forward.
    auto first = timers.AddTimer(10, -1, true, [] {});
    timers.AddTimer(0.5f, -1, true, [&] {
        times.push_back(Time::realtimeSinceStartup());
        timers.Stop(first);
    });
    RunQuarterFrames(6);
    EXPECT_EQ(times, (std::vector<double>{0.5, 1.0, 1.5}));
}

TEST_F(TimerManagerTest, TimersAddedDuringTheWalkCountFromTheNextFrame)
{
    int inner = 0;
    // The inner timer has a duration of 0 and would be due at once, yet it is first counted in the
    // next frame.
    timers.AddTimer(0.25f, 0, false, [&] { timers.AddTimer(0, 0, false, [&] { ++inner; }); });
    app.RunFrame(0.25);
    EXPECT_EQ(inner, 0);
    app.RunFrame(0.25);
    EXPECT_EQ(inner, 1);
}

TEST_F(TimerManagerTest, TimersFireBeforeTheLateStepOfTheSameFrame)
{
    struct LateProbe : engine::Component
    {
        std::vector<std::string>* journal = nullptr;
        void LateUpdate() override { journal->push_back("late"); }
    };
    std::vector<std::string> journal;
    // The journal pointer has to be set before the first frame, because LateUpdate uses it without
    // a check.
    engine::GameObject::Create("probe")->AddComponent<LateProbe>()->journal = &journal;
    timers.AddTimer(0.25f, 0, false, [&] { journal.push_back("timer"); });
    app.RunFrame(0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"timer", "late"}));
}

TEST_F(TimerManagerTest, TheFormsMakeTheirKindsAndPassTheirArguments)
{
    std::vector<std::string> got;
    std::function<void()> callback = [&] { got.push_back("callback"); };
    // The form of the callback picks the kind of timer: a std::function object gives a
    // TimerCall<>, while the lambda written in place on the next call gives a TimerCallAction.
    auto call = timers.AddTimer(0.25f, 0, false, callback);
    auto action = timers.AddTimer(0.25f, 0, false, [&] { got.push_back("action"); });
    auto withParam = timers.AddTimer<std::string>(
        0.25f, 0, false, [&](std::string s) { got.push_back(s); }, "param");
    // An empty std::function is accepted and listed like the others; it must neither throw nor log
    // when its turn comes.
    auto empty = timers.AddTimer(0.25f, 0, false, std::function<void()>());

    EXPECT_NE(dynamic_cast<TimerManager::TimerCall<>*>(call.get()), nullptr);
    EXPECT_NE(dynamic_cast<TimerManager::TimerCallAction*>(action.get()), nullptr);
    EXPECT_NE(dynamic_cast<TimerManager::TimerCall<std::string>*>(withParam.get()), nullptr);
    EXPECT_EQ(timers.Timers().size(), 4u);
    EXPECT_EQ(timers.Timers().back(), empty); // appended at the end
    EXPECT_EQ(call->duration, 0.25f);
    EXPECT_EQ(call->time, 0.25f);
    EXPECT_FALSE(call->beScale);

    app.RunFrame(0.25);
    // Walked from the last to the first; the empty callback fires as nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"param", "action", "callback"}));
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, ATimerWithParamPassesItsWholeArgumentArrayAtEveryFiring)
{
    std::vector<std::vector<engine::Value>> calls;
    // The trailing nil must be kept, so the callback has to see three arguments and not two.
    auto timer = timers.AddTimer(0.25f, 2, true, [&](const std::vector<engine::Value>& args) { calls.push_back(args); },
                                 {engine::Value(1), engine::Value("two"), engine::Value()});
    ASSERT_NE(dynamic_cast<TimerManager::TimerCallWithParam*>(timer.get()), nullptr);
    EXPECT_TRUE(timer->beScale);
    // The count of 2 is used up after two frames; the third would reveal an extra firing.
    RunQuarterFrames(3);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& args : calls) {
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0].AsInt(), 1);
        EXPECT_EQ(args[1].AsText(), "two");
        EXPECT_TRUE(args[2].IsNil());
    }
    EXPECT_FALSE(timers.IsListed(timer.get()));
}

TEST_F(TimerManagerTest, ATimerWithParamWithoutCallbackFiresAsNothing)
{
    auto timer = timers.AddTimer(0.25f, 0, false, CallbackWithParam(), {engine::Value(1)});
    // The timer still runs out and is removed, without an error for the missing callback.
    RunQuarterFrames(2);
    EXPECT_FALSE(timers.IsListed(timer.get()));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TimerManagerTest, WaitForSecondsFiresOnceInRealTime)
{
    int plain = 0;
    int withArg = 0;
    auto a = timers.WaitForSeconds(0.5f, [&] { ++plain; });
    auto b = timers.WaitForSeconds<int>(
        0.5f, [&](int n) { withArg += n; }, 7);
    std::vector<engine::Value> seen;
    auto c = timers.WaitForSeconds(0.5f, [&](const std::vector<engine::Value>& args) { seen = args; },
                                   {engine::Value(4), engine::Value(5)});
    EXPECT_EQ(a->loop, 0);
    EXPECT_FALSE(b->beScale);
    EXPECT_EQ(c->loop, 0);
    EXPECT_FALSE(c->beScale);
    // Freezing game time shows that the three forms wait in real time; 1.5 s pass, three times the
    // wait.
    Time::SetTimeScale(0);
    RunQuarterFrames(6);
    EXPECT_EQ(plain, 1);
    // A second firing would have added another 7.
    EXPECT_EQ(withArg, 7);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].AsInt(), 5);
}

TEST_F(TimerManagerTest, StopPauseAndResumeIgnoreTimersThatAreNotListed)
{
    timers.Stop(nullptr);
    timers.Pause(nullptr);
    timers.Resume(nullptr);
    // Made without the manager and so never listed. Pause looks for the timer in the list first
    // and leaves this one unchanged.
    auto stray = std::make_shared<TimerManager::TimerCall<>>();
    EXPECT_EQ(stray->loop, -1); // a timer made directly repeats
    timers.Pause(stray);
    EXPECT_FALSE(stray->isPause);

    auto timer = timers.AddTimer(1, 0, false, [] {});
    timers.Stop(timer);
    timers.Pause(timer); // a removed timer is inert
    EXPECT_FALSE(timer->isPause);
    timers.Stop(timer);
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, InitializeEmptiesTheList)
{
    timers.AddTimer(1, 0, false, [] {});
    timers.AddTimer(1, 0, true, [] {});
    // Both a real-time and a scaled timer are dropped, so calling Initialize again discards
    // whatever is pending.
    timers.Initialize();
    EXPECT_TRUE(timers.Timers().empty());
}

} // namespace
