/*
 * Drives the singleton timer manager from Lua chunks and checks the outcome both in the script's
 * own records and in the C++ timer list. The fixture's script defines record, which appends its
 * arguments to the global table seen as one comma-joined string. Timers call record when they fall
 * due, and the tests read seen back by position. The clock is moved by running frames of a chosen
 * length, so each test decides when a pending timer fires.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/Time.h"
#include "framework/TimerManager.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TimerManagerBindingsTest : public BindingTest
{
protected:
    TimerManagerBindingsTest() : timers(*TimerManager::Instance())
    {
        // Every argument becomes text before the join because table.concat rejects booleans and
        // nil. Counting with select('#', ...) keeps nil arguments, and the inner parentheses cut
        // select's result to one value. So record('one', 2, true) stores "one,2,true".
        Run("import('TimerManager') import('DelegateFactory') timers = TimerManager.Instance "
            "seen = {} function record(...) local t = {} "
            "for i = 1, select('#', ...) do t[i] = tostring((select(i, ...))) end "
            "seen[#seen + 1] = table.concat(t, ',') end");
    }

    // A quarter is exact in binary floating point, so sums of these steps meet limits such as 0.5
    // exactly, and a timer falls due on a predictable frame.
    void RunQuarterFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(0.25);
        }
    }
    int Seen() { return Eval("#seen").AsInt(); }
    // The index goes straight into Lua, so it counts from 1.
    std::string SeenAt(int i) { return Eval("seen[" + std::to_string(i) + "]").AsText(); }
    std::vector<std::string> Errors() { return log.Texts(LogType::Error); }

    TimerManager& timers;
};

TEST_F(TimerManagerBindingsTest, AScriptTimerFiresOnTheManualClock)
{
    // With an interval of 0.5 and a loop count of 3, the calls fall at 0.5, 1.0 and 1.5 seconds.
    // The eight quarter frames below reach 2.0, so the last two also show that no fourth call
    // comes and that the finished timer has left the list.
    Run("t = timers:AddTimerLua(0.5, 3, false, record, 'a', 2)");
    RunQuarterFrames(1);
    EXPECT_EQ(Seen(), 0);
    RunQuarterFrames(1);
    EXPECT_EQ(Seen(), 1);
    RunQuarterFrames(6);
    EXPECT_EQ(Seen(), 3);
    EXPECT_EQ(SeenAt(3), "a,2");
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerBindingsTest, TheHostIsTheInstanceAndHasNoConstructor)
{
    EXPECT_EQ(Eval("TimerManager.Instance").AsObject(), &timers);
    EXPECT_TRUE(Eval("timers == TimerManager.Instance").AsBool());
    EXPECT_EQ(ErrorOf("TimerManager.New()"), "TimerManager class does not have a constructor function");
    EXPECT_EQ(ErrorOf("TimerManager.Instance = nil"), "field or property Instance does not exist");
}

TEST_F(TimerManagerBindingsTest, AddTimerTakesAnActionACallbackOrAnArgumentArray)
{
    // The callable's type and the presence of a fifth argument pick the timer class: a plain
    // function becomes an action, like DelegateFactory.Action, while a Callback keeps its own
    // class. The table {7, 'x'} reaches the function as a zero-based array with a Length, hence
    // "2,7,x".
    Run("timers:AddTimer(0.25, 0, false, function() record('function') end) "
        "timers:AddTimer(0.25, 0, false, DelegateFactory.Callback(function() record('callback') end)) "
        "timers:AddTimer(0.25, 0, false, DelegateFactory.Action(function() record('action') end)) "
        "timers:AddTimer(0.25, 0, false, function(args) record(args.Length, args[0], args[1]) end, {7, 'x'})");
    const auto& list = timers.Timers();
    ASSERT_EQ(list.size(), 4u);
    // dynamic_cast on a pointer gives null for another class, so these lines pin the form chosen
    // for each timer. The list is in order of creation.
    EXPECT_NE(dynamic_cast<TimerManager::TimerCallAction*>(list[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TimerManager::TimerCall<>*>(list[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TimerManager::TimerCallAction*>(list[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<TimerManager::TimerCallWithParam*>(list[3].get()), nullptr);
    app.RunFrame(0.25);
    EXPECT_EQ(Seen(), 4);
    EXPECT_EQ(SeenAt(1), "2,7,x"); // walked from the last
    EXPECT_EQ(SeenAt(2), "action");
    EXPECT_EQ(SeenAt(3), "callback");
    EXPECT_EQ(SeenAt(4), "function");
}

TEST_F(TimerManagerBindingsTest, AddTimerFormsThatFitNothingAreRefused)
{
    // With four arguments several forms compete, so a bad callable gets the general message. Five
    // arguments leave one form, and its own check names the argument. The count leaves out timers
    // itself, which makes the 3 number 5.
    EXPECT_EQ(ErrorOf("timers:AddTimer(1, 0, false)"), "invalid arguments to method: TimerManager.AddTimer");
    EXPECT_EQ(ErrorOf("timers:AddTimer(1, 0, false, nil)"), "invalid arguments to method: TimerManager.AddTimer");
    EXPECT_EQ(ErrorOf("timers:AddTimer(1, 0, false, 5)"), "invalid arguments to method: TimerManager.AddTimer");
    EXPECT_EQ(ErrorOf("timers:AddTimer(1, 0, false, print, 3)"),
              "bad argument #5 to 'AddTimer' (table expected, got number)");
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerBindingsTest, AScaledFlagGivenAsANumberReadsAsTrueWhenFormsShareACount)
{
    // Lua treats 0 as true, unlike C++, so this flag turns scaling on.
    Run("timers:AddTimer(1, 0, 0, print)");
    ASSERT_EQ(timers.Timers().size(), 1u);
    EXPECT_TRUE(timers.Timers()[0]->beScale);
}

TEST_F(TimerManagerBindingsTest, WaitForSecondsLuaPassesTheFurtherValuesInOrder)
{
    Run("w = timers:WaitForSecondsLua(0.5, record, 'one', 2, true)");
    // The wait is unscaled, so it still ends with the time scale at 0. Four quarter frames last
    // twice the 0.5 second wait, which also shows that it fires once.
    EXPECT_FALSE(timers.Timers()[0]->beScale);
    Time::SetTimeScale(0);
    RunQuarterFrames(4);
    EXPECT_EQ(Seen(), 1);
    EXPECT_EQ(SeenAt(1), "one,2,true");
}

TEST_F(TimerManagerBindingsTest, WaitForSecondsTakesACallbackOrACallbackWithFurtherValuesAsItsArray)
{
    // Values after the callback are gathered into one zero-based array, so args[2] is 'c' and the
    // lone 9 gives a Length of 1. A nil callback still makes a timer, which runs out without a
    // record or a logged error.
    Run("timers:WaitForSeconds(0.25, function() record('plain') end) "
        "timers:WaitForSeconds(0.25, function(args) record('array', args.Length, args[2]) end, 'a', 'b', 'c') "
        "timers:WaitForSeconds(0.25, DelegateFactory.CallbackWithParam(function(args) record('made', args.Length) end)"
        ", 9) "
        "timers:WaitForSeconds(0.25, nil)");
    ASSERT_EQ(timers.Timers().size(), 4u);
    for (const auto& timer : timers.Timers()) {
        EXPECT_EQ(timer->loop, 0);
    }
    app.RunFrame(0.25);
    EXPECT_EQ(Seen(), 3);
    // Due timers are visited from the newest to the oldest, so the results are in reverse order of
    // creation.
    EXPECT_EQ(SeenAt(1), "made,1");
    EXPECT_EQ(SeenAt(2), "array,3,c");
    EXPECT_EQ(SeenAt(3), "plain");
    EXPECT_EQ(ErrorOf("timers:WaitForSeconds(0.25, 4, 5)"), "invalid arguments to method: TimerManager.WaitForSeconds");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TimerManagerBindingsTest, EndOfFrameWaitsCallOnceAfterTheFrame)
{
    Run("timers:WaitForEndOfFrame(function() record('callback') end) "
        "timers:WaitForEndOfFrame(function(args) record('array', args[0], args[1]) end, 1, 2) "
        "timers:WaitForEndOfFrameLua(record, 'lua', 3) "
        "timers:WaitEndOfFrame(function() record('action') end)");
    EXPECT_EQ(Seen(), 0);
    // The first frame delivers the waits and the second would expose a repeat. Unlike timers,
    // these calls keep the order in which they were requested.
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(Seen(), 4);
    EXPECT_EQ(SeenAt(1), "callback");
    EXPECT_EQ(SeenAt(2), "array,1,2");
    EXPECT_EQ(SeenAt(3), "lua,3");
    EXPECT_EQ(SeenAt(4), "action");
}

TEST_F(TimerManagerBindingsTest, YieldCallsAtOnceForZeroFramesAndLaterOtherwise)
{
    Run("timers:Yield(0, function() record('now') end) timers:Yield(2, function() record('later') end)");
    // A count of zero calls the function inside Yield itself, before any frame has run.
    EXPECT_EQ(Seen(), 1);
    app.RunFrame();
    EXPECT_EQ(Seen(), 1);
    app.RunFrame();
    EXPECT_EQ(Seen(), 2);
    EXPECT_EQ(SeenAt(2), "later");
}

TEST_F(TimerManagerBindingsTest, ScriptsStopPauseAndResumeTheirTimers)
{
    Run("t = timers:AddTimerLua(0.5, -1, false, record, 'tick')");
    RunQuarterFrames(2);
    EXPECT_EQ(Seen(), 1);
    Run("timers:Pause(t)");
    // Eight quarter frames would give four ticks if the timer were running. After Resume a tick
    // again takes two quarters, so the paused time is not made up.
    RunQuarterFrames(8);
    EXPECT_EQ(Seen(), 1);
    Run("timers:Resume(t)");
    RunQuarterFrames(2);
    EXPECT_EQ(Seen(), 2);
    // Stopping a timer twice and passing nil are both accepted.
    Run("timers:Stop(t) timers:Stop(t) timers:Stop(nil) timers:Pause(nil)");
    RunQuarterFrames(4);
    EXPECT_EQ(Seen(), 2);
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerBindingsTest, ARaisingScriptTimerIsLoggedOnceWithItsCreationTracebackAndRemoved)
{
    Run("function make() return timers:AddTimerLua(0.25, -1, false, function() error('tick failed') end) end "
        "failing = make()");
    Run("import('TimerManager.TimerCallLuaFunction')");
    std::string created = Eval("failing.stackTrace").AsText();
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(created.rfind("stack traceback:", 0), 0u) << created;
    EXPECT_NE(created.find("in function 'make'"), std::string::npos) << created;
    // Four frames would give four failures if the timer survived its first. The two entries come
    // from that one failure: the message with the traceback of the raise, then the traceback kept
    // since creation.
    RunQuarterFrames(4);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("tick failed\nstack traceback:"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], created);
    EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerBindingsTest, AScriptTimerThatCallsUnInitializeEndsTheWalkQuietly)
{
    // The timer that calls UnInitialize is added last and so is visited first. It empties the list
    // before the walk reaches the other two, which leaves others at 0 even after a second frame.
    Run("others = 0 "
        "timers:AddTimerLua(0.25, -1, false, function() others = others + 1 end) "
        "timers:AddTimer(0.25, -1, false, function() others = others + 1 end) "
        "timers:AddTimerLua(0.25, -1, false, function() timers:UnInitialize() end)");
    RunQuarterFrames(2);
    EXPECT_EQ(Eval("others").AsInt(), 0);
    EXPECT_TRUE(timers.Timers().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TimerManagerBindingsTest, TheLuaTimerLibraryNestsUnderTheHostsLibrary)
{
    Run("import('TimerManager.TimerCallLuaFunction') "
        "t = timers:AddTimerLua(1, 0, false, record, 'x', 5)");
    EXPECT_EQ(Eval("t.args.Length").AsInt(), 2);
    EXPECT_EQ(Eval("t.args[1]").AsInt(), 5);
    EXPECT_TRUE(Eval("t.call == record").AsBool());
    EXPECT_EQ(Eval("type(t.stackTrace)").AsText(), "string");
    EXPECT_TRUE(Eval("TimerManager.TimerCallLuaFunction.GetClassType() ~= nil").AsBool());
    // This timer is never given to the manager, so Call runs record directly. The pending timer t
    // has had no frame to fire in, which makes this the first entry in seen.
    Run("made = TimerManager.TimerCallLuaFunction.New() made.call = record made.args = {'hand', 'made'} "
        "made.stackTrace = 'mine' made:Call()");
    EXPECT_EQ(SeenAt(1), "hand,made");
    EXPECT_EQ(Eval("made.stackTrace").AsText(), "mine");
    EXPECT_EQ(ErrorOf("TimerManager.TimerCallLuaFunction.New(1)"),
              "invalid arguments to method: TimerManager.TimerCallLuaFunction.New");
    EXPECT_NE(ErrorOf("made.call = nil").find("function expected, got nil"), std::string::npos);
}

TEST_F(TimerManagerBindingsTest, ALuaTimerLibraryImportedFirstStillNestsAndTimersCrossBack)
{
    LuaState& lua = Lua();
    lua.DoChunk("import('TimerManager.TimerCallLuaFunction')", "first");
    EXPECT_EQ(Eval("type(TimerManager.TimerCallLuaFunction)").AsText(), "table");
    Run("t = timers:AddTimerLua(1, -1, false, record) timers:Stop(t)");
    EXPECT_TRUE(timers.Timers().empty());
    // The global record is still alive, so a false result means that the timer's own reference is
    // gone.
    EXPECT_FALSE(Eval("t.call == record").AsBool()); // a removed Lua timer has let go of its function
}

} // namespace
