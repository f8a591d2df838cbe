/*
 * Checks the timers and end-of-frame waits of TimerManager that call Lua functions. Scripts run in
 * a LuaState owned by the fixture and keep their results in Lua globals, which the tests read back
 * through the probe after stepping the app by quarter-second frames. Covered are the passing of
 * arguments, the creation traceback, the logging of Lua errors, and the moment at which a timer
 * releases its function.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaScriptProbe.h"
#include "engine/lua/LuaState.h"
#include "framework/TimerManager.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using engine::LogType;
using engine::LuaFunction;
using engine::Value;

namespace {

class TimerLuaTest : public EngineTest
{
protected:
    TimerLuaTest() : timers(*TimerManager::Instance()), probe(&lua) {}

    // The expression must yield a function, since the result is dereferenced without a check.
    LuaFunction Function(const std::string& expression) { return *probe.Eval(expression).AsFunction(); }
    void RunQuarterFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(0.25);
        }
    }
    // Whether the function held weakly under the name is still reachable after a full collection.
    bool StillHeld(const std::string& name)
    {
        // A weak entry stays visible until the collector has run, so without this step a released
        // function could still look held.
        lua.CollectGarbage();
        return !probe.Eval("weak." + name).IsNil();
    }

    TimerManager& timers;
    engine::LuaState lua;
    // Built with the address of `lua`, so it has to stay declared after it.
    LuaScriptProbe probe;
};

TEST_F(TimerLuaTest, ALuaTimerCallsItsFunctionWithItsArgumentsOneEach)
{
    // The arguments are counted with select('#'), which also counts nils, and joined into one
    // string for each call.
    probe.Run("seen = {} function record(...) "
              "local t = {} for i = 1, select('#', ...) do t[i] = tostring((select(i, ...))) end "
              "seen[#seen + 1] = table.concat(t, ',') end");
    auto timer = timers.AddTimerLua(0.5f, 2, false, Function("record"), {Value(1), Value("b"), Value(true)});
    ASSERT_NE(dynamic_cast<TimerManager::TimerCallLuaFunction*>(timer.get()), nullptr);
    RunQuarterFrames(1);
    EXPECT_EQ(probe.Eval("#seen").AsInt(), 0);
    // Six frames make 1.5 s in total. The timer is due at 0.5 s and 1.0 s, and the last two frames
    // show that a count of 2 allows no third call at 1.5 s.
    RunQuarterFrames(5);
    EXPECT_EQ(probe.Eval("#seen").AsInt(), 2);
    EXPECT_EQ(probe.Eval("seen[2]").AsText(), "1,b,true");
    EXPECT_FALSE(timers.IsListed(timer.get()));
}

TEST_F(TimerLuaTest, WaitForSecondsLuaFiresOnceInRealTime)
{
    probe.Run("calls = 0 function count(n) calls = calls + n end");
    auto timer = timers.WaitForSecondsLua(0.5f, Function("count"), {Value(3)});
    EXPECT_EQ(timer->loop, 0);
    EXPECT_FALSE(timer->beScale);
    // With game time frozen, only a timer that runs on real time can fire.
    engine::Time::SetTimeScale(0);
    RunQuarterFrames(6);
    // One call adds 3; a second one within these 1.5 s would have made it 6.
    EXPECT_EQ(probe.Eval("calls").AsInt(), 3);
}

TEST_F(TimerLuaTest, TheCreationTracebackComesFromTheLuaGlobalCalledAtCreation)
{
    // Makes a new timer at each call, because the traceback is taken when the timer is created.
    auto made = [&] {
        auto timer = timers.AddTimerLua(1, 0, false, Function("print"), {});
        return static_cast<TimerManager::TimerCallLuaFunction&>(*timer).stackTrace;
    };
    EXPECT_EQ(made().rfind("stack traceback:", 0), 0u);
    // Replacing the function changes the next timer's text, so the global is looked up anew at
    // each creation. The result shows that it is called without arguments.
    probe.Run("debug.traceback = function(...) return 'made with ' .. select('#', ...) .. ' arguments' end");
    EXPECT_EQ(made(), "made with 0 arguments");
    // A result that is not text, an error in the function and a missing `debug` table each leave
    // the traceback empty, and the timer is still created.
    probe.Run("debug.traceback = function() return 42 end");
    EXPECT_EQ(made(), "");
    probe.Run("debug.traceback = function() error('no trace') end");
    EXPECT_EQ(made(), "");
    probe.Run("debug = nil");
    EXPECT_EQ(made(), "");
}

TEST_F(TimerLuaTest, ARaisingLuaTimerIsLoggedOnceWithItsCreationTracebackAndRemoved)
{
    probe.Run("debug.traceback = function() return 'created by the test' end calls = 0 others = 0");
    auto failing = timers.AddTimerLua(0.25f, -1, false, Function("function() calls = calls + 1 error('boom') end"), {});
    timers.AddTimerLua(0.25f, -1, false, Function("function() others = others + 1 end"), {});
    RunQuarterFrames(4);
    EXPECT_EQ(probe.Eval("calls").AsInt(), 1);
    EXPECT_EQ(probe.Eval("others").AsInt(), 4);
    EXPECT_FALSE(timers.IsListed(failing.get()));
    std::vector<engine::LogMessage> errors;
    for (const auto& m : log.Messages()) {
        if (m.type == LogType::Error) {
            errors.push_back(m);
        }
    }
    // One failure makes two errors: first the message with the traceback of the failing call, then
    // the text recorded when the timer was created.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].condition.rfind("[string \"test\"]:1: boom\nstack traceback:", 0), 0u) << errors[0].condition;
    EXPECT_EQ(errors[0].stackTrace.rfind("stack traceback:", 0), 0u);
    EXPECT_EQ(errors[1].condition, "created by the test");
}

TEST_F(TimerLuaTest, ALuaTimerLetsGoOfItsFunctionWhenItIsRemoved)
{
    // Mode 'v' makes the table's values weak, so it does not keep the functions alive; from here
    // on only the timers do.
    probe.Run("weak = setmetatable({}, {__mode = 'v'}) "
              "weak.stopped = function() end weak.fired = function() end weak.dropped = function() end");
    auto stopped = timers.AddTimerLua(10, -1, false, Function("weak.stopped"), {probe.Eval("{}")});
    auto fired = timers.AddTimerLua(0.25f, 0, false, Function("weak.fired"), {});
    auto dropped = timers.AddTimerLua(10, -1, false, Function("weak.dropped"), {});
    ASSERT_TRUE(StillHeld("stopped") && StillHeld("fired") && StillHeld("dropped"));

    timers.Stop(stopped);
    EXPECT_FALSE(StillHeld("stopped"));
    // `stopped` still owns the timer object, so the function was released by the removal itself
    // and not by the timer's destruction.
    auto& luaTimer = static_cast<TimerManager::TimerCallLuaFunction&>(*stopped);
    EXPECT_FALSE(luaTimer.call.IsValid());
    EXPECT_TRUE(luaTimer.args.empty());

    RunQuarterFrames(1);
    // A timer that has run out releases its function in the same way, although `fired` still
    // points to it.
    EXPECT_FALSE(StillHeld("fired"));
    EXPECT_TRUE(StillHeld("dropped"));

    timers.UnInitialize();
    EXPECT_FALSE(StillHeld("dropped"));
}

TEST_F(TimerLuaTest, ALuaTimerMayStopItselfWhileItRuns)
{
    probe.Run("calls = 0");
    std::shared_ptr<Timer> self;
    // Captures `self` by reference because the Lua timer is created after this one. From the
    // second frame on it stops a timer that is no longer listed, which does nothing.
    auto stopper = timers.AddTimer(0.25f, -1, false, [&] { timers.Stop(self); });
    self = timers.AddTimerLua(0.25f, -1, false, Function("function() calls = calls + 1 end"), {});
    // The Lua timer is walked first; the native one after it removes the Lua timer in the same frame.
    RunQuarterFrames(3);
    EXPECT_EQ(probe.Eval("calls").AsInt(), 1);
    EXPECT_TRUE(timers.IsListed(stopper.get()));
    EXPECT_FALSE(timers.IsListed(self.get()));
}

TEST_F(TimerLuaTest, ALuaTimerWithoutAFunctionFiresAsNothing)
{
    auto timer = timers.AddTimerLua(0.25f, 0, false, LuaFunction(), {Value(1)});
    RunQuarterFrames(2);
    EXPECT_FALSE(timers.IsListed(timer.get()));
    EXPECT_EQ(static_cast<TimerManager::TimerCallLuaFunction&>(*timer).stackTrace, "");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TimerLuaTest, AnEndOfFrameLuaWaitCallsOnceWithItsArguments)
{
    probe.Run("seen = {} function record(...) "
              "local t = {} for i = 1, select('#', ...) do t[i] = tostring((select(i, ...))) end "
              "seen[#seen + 1] = table.concat(t, ',') end");
    timers.WaitForEndOfFrameLua(Function("record"), {Value(2), Value("x")});
    // Nothing may run at the time of the call; the second of the two frames shows that the wait
    // does not repeat.
    EXPECT_EQ(probe.Eval("#seen").AsInt(), 0);
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(probe.Eval("#seen").AsInt(), 1);
    EXPECT_EQ(probe.Eval("seen[1]").AsText(), "2,x");
}

TEST_F(TimerLuaTest, AnErrorInAnEndOfFrameLuaWaitEndsThatWaitWithALog)
{
    timers.WaitForEndOfFrameLua(Function("function() error('late failure') end"), {});
    app.RunFrame();
    // The wait runs as a routine of the app, and a failing one must not stay in the list.
    EXPECT_EQ(app.Routines().Count(), 0u);
    bool logged = false;
    for (const auto& text : log.Texts()) {
        // The message is searched for as a part, since the logged text may carry more than the
        // bare error.
        logged = logged || text.find("late failure") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

} // namespace
