/*
 * Checks how Lua functions become typed C++ callables and back. A maker wraps a function in a
 * record, reached either by type through CreateDelegate or by a named maker, and AsRecord gives
 * the callable that the test then invokes. The table of makers is shared state: the fixture fills
 * it, Clear empties it, and callables already made do not depend on it. Results that do not fit
 * the callable's type raise LuaError in the C++ caller.
 */
#include "bindings/DelegateFactory.h"
#include "bindings/BindingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/lua/LuaCallback.h"
#include "framework/ObjectPool.h"

#include <stdexcept>

using namespace engine;

namespace {

class DelegateFactoryTest : public BindingTest
{
protected:
    // The expression must evaluate to a function, because the result is dereferenced unchecked.
    LuaFunction Function(const std::string& expression) { return *Eval(expression).AsFunction(); }
};

TEST_F(DelegateFactoryTest, TheTableKeepsItsFortyTwoRowsInOrder)
{
    auto rows = DelegateFactory::Rows();
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_STREQ(rows[1].name, "Action");
    EXPECT_STREQ(rows[14].name, "ObjectPool_CreateObjectDelegate");
    EXPECT_STREQ(rows[24].name, "Callback");
    EXPECT_STREQ(rows[25].name, "CallbackWithParam");
    EXPECT_STREQ(rows[41].name, "Comparison_ArmyInfo");
    size_t made = 0;
    for (const auto& row : rows) {
        // Some rows may have no type; they keep their place in the table but are not counted as
        // registered.
        made += row.type != nullptr ? 1 : 0;
    }
    EXPECT_EQ(DelegateFactory::RegisteredCount(), made);
}

TEST_F(DelegateFactoryTest, RegisteringTwiceIsRefused)
{
    // The fixture has registered the makers already, so this is the second call for the same Lua
    // state.
    EXPECT_THROW(DelegateFactory::Register(Lua().State()), std::logic_error);
}

TEST_F(DelegateFactoryTest, ACallbackCallsItsFunctionOnce)
{
    Run("calls = 0");
    Value made =
        DelegateFactory::CreateDelegate(&LuaTypeOf<Callback<>>(), Function("function() calls = calls + 1 end"));
    auto cb = made.AsRecord<Callback<>>();
    ASSERT_NE(cb, nullptr);
    (*cb)();
    EXPECT_EQ(Eval("calls").AsNumber(), 1);
}

TEST_F(DelegateFactoryTest, ACallbackWithParamPassesOneArrayValue)
{
    // select('#', ...) counts the arguments really passed, which tells one array of three values
    // from three separate arguments.
    Run("function seen(...) count, args = select('#', ...), ... end");
    auto cb = DelegateFactory::CallbackWithParam(Function("seen")).AsRecord<CallbackWithParam>();
    (*cb)({Value(1), Value(2), Value(3)});
    EXPECT_EQ(Eval("count").AsNumber(), 1);
    EXPECT_EQ(Eval("args.Length").AsNumber(), 3);
}

TEST_F(DelegateFactoryTest, AComparisonTruncatesTowardZero)
{
    Run("result = 0");
    // The function reads the global result when it is called, so one comparison can be tried with
    // several values. -1.5 must give -1, where rounding down would give -2.
    auto compare =
        DelegateFactory::Comparison_int(Function("function(a, b) return result end")).AsRecord<Comparison<int>>();
    Run("result = -1.5");
    EXPECT_EQ((*compare)(1, 2), -1);
    Run("result = 2.9");
    EXPECT_EQ((*compare)(1, 2), 2);
}

TEST_F(DelegateFactoryTest, APoolCreatorGivesTheSceneObjectOrNone)
{
    // Without a type in this row, CreateDelegate could not find the maker used below.
    EXPECT_NE(DelegateFactory::Rows()[14].type, nullptr);
    Run("import('GameObject')");
    auto make = [&](const std::string& body) {
        Value made = DelegateFactory::CreateDelegate(&LuaTypeOf<CreateObjectDelegate>(),
                                                     Function("function() " + body + " end"));
        auto creator = made.AsRecord<CreateObjectDelegate>();
        // The lambda returns a value, so a fatal ASSERT cannot be used in it. The callable is
        // returned by copy and outlives the local record.
        EXPECT_NE(creator, nullptr) << body;
        return *creator;
    };
    GameObject* go = make("return GameObject.New('made')")();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetName(), "made");
    // An explicit nil is a valid answer meaning no object; returning nothing at all, or a value of
    // another kind, is an error.
    EXPECT_EQ(make("return nil")(), nullptr);
    EXPECT_THROW(make("")(), LuaError);
    EXPECT_THROW(make("return 'text'")(), LuaError);
}

TEST_F(DelegateFactoryTest, ATestWithoutAResultFailsItsCaller)
{
    // The empty body returns no value, and that must not pass for false.
    auto test = DelegateFactory::Predicate_int(Function("function(n) end")).AsRecord<Predicate<int>>();
    EXPECT_THROW((*test)(1), LuaError);
}

TEST_F(DelegateFactoryTest, AnUnregisteredTypeIsLoggedAndGivesNone)
{
    EXPECT_TRUE(DelegateFactory::CreateDelegate(&LuaTypeOf<Predicate<double>>(), Function("print")).IsNil());
    EXPECT_TRUE(log.Contains(std::string("Delegate ") + LuaTypeOf<Predicate<double>>().name + " not register"));
}

TEST_F(DelegateFactoryTest, ClearLeavesMadeCallbacksWorking)
{
    Run("calls = 0");
    // Made before the clear, this callback holds its own function and needs no maker when it is
    // called.
    auto before = DelegateFactory::Callback(Function("function() calls = calls + 1 end")).AsRecord<Callback<>>();
    DelegateFactory::Clear();
    EXPECT_TRUE(DelegateFactory::CreateDelegate(&LuaTypeOf<Callback<>>(), Function("print")).IsNil());
    EXPECT_TRUE(log.Contains("Delegate Callback not register"));
    (*before)();
    EXPECT_EQ(Eval("calls").AsNumber(), 1);
}

TEST_F(DelegateFactoryTest, TwoCallbacksMadeFromOneFunctionDiffer)
{
    LuaFunction f = Function("print");
    Value a = DelegateFactory::Callback(f);
    Value b = DelegateFactory::Callback(f);
    // Two wrappers of one function are separate objects, in C++ comparison as well as in Lua.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(probe.Call("function(x, y) return rawequal(x, y) end", {a, b}).AsBool());
}

TEST_F(DelegateFactoryTest, AddingAFunctionToACallbackCallsBothInOrder)
{
    // The right operand may be a bare function, which is wrapped first, or a finished callback.
    // Adding gives a new value that runs the left part before the right, so the chain of three
    // writes "abc".
    Run("import('DelegateFactory') order = '' "
        "first = DelegateFactory.Callback(function() order = order .. 'a' end) "
        "both = first + function() order = order .. 'b' end "
        "three = both + DelegateFactory.Callback(function() order = order .. 'c' end)");
    auto three = Eval("three").AsRecord<Callback<>>();
    ASSERT_NE(three, nullptr);
    (*three)();
    EXPECT_EQ(Eval("order").AsText(), "abc");
    EXPECT_EQ(ErrorOf("return first + 3"), "cannot add number to Callback");
}

TEST_F(DelegateFactoryTest, AddingAFunctionToAnUnregisteredCallbackLeavesItUnchanged)
{
    Run("import('DelegateFactory') order = '' first = DelegateFactory.Callback(function() order = order .. 'a' end)");
    // With no makers left, the bare function cannot be wrapped, so the sum logs the failure and
    // hands back its left operand.
    DelegateFactory::Clear();
    Run("same = first + function() order = order .. 'b' end");
    EXPECT_TRUE(Eval("rawequal(same, first)").AsBool());
    EXPECT_TRUE(log.Contains("Delegate Callback not register"));
}

TEST_F(DelegateFactoryTest, TheLibraryHandsMakersToScripts)
{
    Run("import('DelegateFactory')");
    EXPECT_EQ(Eval("tostring(DelegateFactory.Callback(print))").AsText(), "Callback");
    // These two makers exist by name but give nil, whether or not a function is passed.
    EXPECT_TRUE(Eval("DelegateFactory.MemberFilter()").IsNil());
    EXPECT_TRUE(Eval("DelegateFactory.InputField_OnValidateInput(print)").IsNil());
    EXPECT_EQ(Eval("tostring(DelegateFactory.Predicate_GeneralInfo(print))").AsText(), "Predicate<GeneralInfo>");
    EXPECT_EQ(Eval("tostring(DelegateFactory.Comparison_ArmyInfo(print))").AsText(), "Comparison<ArmyInfo>");
    EXPECT_EQ(ErrorOf("DelegateFactory.Callback(3)"), "bad argument #1 to 'Callback' (function expected, got number)");
    EXPECT_EQ(ErrorOf("DelegateFactory.New()"), "DelegateFactory class does not have a constructor function");
    // Clearing from a script empties the same table that C++ counts. The next test is not
    // affected, because the fixture resets and initialises the runtime again.
    Run("DelegateFactory.Clear()");
    EXPECT_EQ(DelegateFactory::RegisteredCount(), 0u);
}

} // namespace
