/*
 * Checks the callables that MakeLuaCallback builds so that C++ can call a Lua function through a
 * typed signature, and how errors cross between the two languages. A test turns a function
 * expression into a LuaFunction, wraps it for one signature, calls it and reads the result or the
 * globals the script changed. A result of the wrong kind raises LuaError in the C++ caller. The
 * later tests go the other way: scripts hand functions and arguments to bound ConversionProbe
 * methods, and a failure there must leave the state usable.
 */
#include "engine/lua/LuaCallback.h"
#include "engine/core/GameObject.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaTestSupport.h"
#include "engine/lua/shapes/ConversionProbe.h"

#include <climits>

using namespace engine;

namespace {

class LuaCallbackTest : public LuaTest
{
protected:
    LuaCallbackTest()
    {
        RegisterConversionProbe(lua.State());
        ConversionProbe::Kept().clear();
    }
    // This body runs before the LuaTest base is torn down, so stored callbacks are dropped before
    // anything the base owns.
    ~LuaCallbackTest() override { ConversionProbe::Kept().clear(); }

    // The expression must evaluate to a function, because the result of AsFunction is dereferenced
    // directly.
    LuaFunction Function(const std::string& expression) { return *Eval(expression).AsFunction(); }
};

TEST_F(LuaCallbackTest, ACallbackWithoutArgumentsCallsTheFunctionOnce)
{
    Run("calls = 0");
    auto cb = MakeLuaCallback<Callback<>>(Function("function() calls = calls + 1 end"));
    cb();
    EXPECT_EQ(Eval("calls").AsNumber(), 1);
}

TEST_F(LuaCallbackTest, ACallbackWithAnArgumentArrayPassesOneArrayValue)
{
    // select('#', ...) counts the arguments, so 1 here means a single array arrived and not three
    // separate values. The array is indexed from zero, which makes args[1] the second element.
    Run("function seen(...) count = select('#', ...) args = ... end");
    auto cb = MakeLuaCallback<CallbackWithParam>(Function("seen"));
    cb({Value(1), Value("two"), Value(true)});
    EXPECT_EQ(Eval("count").AsNumber(), 1);
    EXPECT_EQ(Eval("args.Length").AsNumber(), 3);
    EXPECT_EQ(Eval("args[1]").AsText(), "two");
}

TEST_F(LuaCallbackTest, CallbacksOfOneValuePushItByKind)
{
    Run("function seen(v) got = v end");
    MakeLuaCallback<Callback<std::string>>(Function("seen"))("text");
    EXPECT_EQ(Eval("got").AsText(), "text");
    MakeLuaCallback<Callback<int>>(Function("seen"))(4);
    EXPECT_EQ(Eval("type(got)").AsText(), "number");
    // The fixture constructor does not register Vector2, so it is done here before one reaches the
    // script.
    LuaRegisterVector2(lua.State());
    MakeLuaCallback<Callback<Vector2>>(Function("seen"))(Vector2(1, 2));
    EXPECT_EQ(Eval("got.class").AsText(), "Vector2");
}

TEST_F(LuaCallbackTest, ATestNeedsABooleanResult)
{
    auto yes = MakeLuaCallback<Predicate<int>>(Function("function(n) return n > 2 end"));
    EXPECT_TRUE(yes(3));
    EXPECT_FALSE(yes(1));
    // No result and the number 1 are both refused, although Lua itself would treat 1 as true in a
    // condition.
    auto nothing = MakeLuaCallback<Predicate<int>>(Function("function(n) end"));
    EXPECT_THROW(nothing(1), LuaError);
    auto number = MakeLuaCallback<Predicate<int>>(Function("function(n) return 1 end"));
    EXPECT_THROW(number(1), LuaError);
}

TEST_F(LuaCallbackTest, AComparisonTruncatesItsNumberTowardZero)
{
    Run("result = 0 function compare(a, b) return result end");
    auto compare = MakeLuaCallback<Comparison<int>>(Function("compare"));
    // compare returns the global result, so one wrapper serves all cases. -0.9 truncates to 0,
    // which means equal to a sort, and 1e300 does not fit an int and stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"-1.5", -1}, {"2.9", 2}, {"0", 0}, {"-0.9", 0}, {"1e300", INT_MAX}};
    for (auto [lua_value, expected] : cases) {
        Run(std::string("result = ") + lua_value);
        EXPECT_EQ(compare(1, 2), expected) << lua_value;
    }
    Run("result = 'x'");
    EXPECT_THROW(compare(1, 2), LuaError);
}

TEST_F(LuaCallbackTest, ACreatorGivesASceneObjectOrNil)
{
    using Creator = std::function<GameObject*()>;
    auto* made = GameObject::Create("made");
    Run("function make() return made end function none() return nil end function bad() return 3 end "
        "function nothing() end");
    // make looks up the global made when it is called, so storing the object after defining the
    // function is early enough.
    probe.Call("function(o) made = o end", {Value(made)});
    EXPECT_EQ(MakeLuaCallback<Creator>(Function("make"))(), made);
    EXPECT_EQ(MakeLuaCallback<Creator>(Function("none"))(), nullptr);
    EXPECT_THROW(MakeLuaCallback<Creator>(Function("bad"))(), LuaError);
    // Returning no value differs from returning nil: only an explicit nil stands for a null
    // object.
    EXPECT_THROW(MakeLuaCallback<Creator>(Function("nothing"))(), LuaError);
}

TEST_F(LuaCallbackTest, ALuaErrorInsideACallbackArrivesInCppAsLuaError)
{
    auto cb = MakeLuaCallback<Callback<>>(Function("function() error('boom') end"));
    try {
        cb();
        FAIL() << "no error";
    } catch (const LuaError& e) {
        // Lua's error puts the source position in front of the text, so the message is searched
        // and not compared whole.
        EXPECT_NE(e.Message().find("boom"), std::string::npos) << e.Message();
        EXPECT_NE(e.Traceback().find("stack traceback:"), std::string::npos);
    }
}

TEST_F(LuaCallbackTest, ACallbackParameterWrapsAFunctionAnewOnEveryCall)
{
    Run("calls = 0 function bump() calls = calls + 1 end");
    // Keeping the same function twice stores two callbacks, and running both raises calls to 2.
    Run("ConversionProbe.Keep(bump) ConversionProbe.Keep(bump)");
    ASSERT_EQ(ConversionProbe::Kept().size(), 2u);
    for (auto& cb : ConversionProbe::Kept()) {
        cb();
    }
    EXPECT_EQ(Eval("calls").AsNumber(), 2);
    EXPECT_FALSE(Eval("ConversionProbe.HasCallback(nil)").AsBool());
    EXPECT_TRUE(Eval("ConversionProbe.HasCallback(bump)").AsBool());
    EXPECT_EQ(ErrorOf("ConversionProbe.Keep(3)"),
              "bad argument #1 to 'Keep' (std::function<void ()> expected, got number)");
}

TEST_F(LuaCallbackTest, ALuaErrorInACallbackRunByAStubReachesTheOuterCall)
{
    // The error starts in the inner function, passes through the C++ stub that invoked it, then
    // through outer, and must still reach the C++ caller as LuaError.
    Run("function outer() ConversionProbe.Invoke(function() error('inner failure') end) end");
    try {
        lua.CallFunction("outer");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.Message().find("inner failure"), std::string::npos) << e.Message();
    }
    // The state goes on working.
    EXPECT_EQ(Eval("ConversionProbe.Int(3)").AsNumber(), 3);
}

TEST_F(LuaCallbackTest, ACppExceptionInABoundMethodReachesLuaAsAnError)
{
    // The text is 13 characters repeated 40 times, 520 in all. It must reach pcall with nothing
    // put in front of it.
    Run("ok, message = pcall(ConversionProbe.Throw, string.rep('long message ', 40))");
    EXPECT_FALSE(Eval("ok").AsBool());
    EXPECT_EQ(Eval("message").AsText().substr(0, 13), "long message ");
    EXPECT_EQ(Eval("ConversionProbe.Int(3)").AsNumber(), 3);
}

TEST_F(LuaCallbackTest, AStubWhoseCheckFailsAfterAConversionLeaksNothing)
{
    // The first argument becomes text (a new Lua string) before the second fails its check; the sanitizer build
    // shows that nothing of the call is left behind.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ErrorOf("ConversionProbe.Concat(123456789.5, 'not a number')"),
                  "bad argument #2 to 'Concat' (number expected, got string)");
    }
    // The number 12.5 becomes the text 12.5 and the 3 is appended, which gives 12.53.
    EXPECT_EQ(Eval("ConversionProbe.Concat(12.5, 3)").AsText(), "12.53");
    // After fifty failed calls and one good one, no stub result may be left pending.
    EXPECT_TRUE(lua.StubResults().empty());
}

} // namespace
