/*
 * Checks how C++ handles to Lua functions and tables behave over their lifetime: equality,
 * release, use after their state has closed, and use in a different state. Most tests define
 * globals with Run, take handles through Function or FindFunction, then compare, copy or call
 * them. The fixture's log shows what was reported, and the registry length stands in for the
 * number of references still held.
 */
#include "engine/lua/LuaInternal.h"
#include "engine/lua/LuaTestSupport.h"

#include <algorithm>
#include <memory>

using namespace engine;

namespace {

class LuaReferenceTest : public LuaTest
{
protected:
    LuaFunction Function(const std::string& expression) { return *Eval(expression).AsFunction(); }

    // The slots the registry holds in its array part: a reference leak grows it.
    int RegistryLength()
    {
        lua_State* L = lua.State();
        return static_cast<int>(lua_objlen(L, LUA_REGISTRYINDEX));
    }
};

TEST_F(LuaReferenceTest, ReferencesToTheSameFunctionAreEqual)
{
    Run("function handler() end\nfunction other() end");
    LuaFunction a = Function("handler");
    LuaFunction b = Function("handler");
    LuaFunction c = Function("other");
    // Distinct ids show that each lookup took its own reference, so the equality below must
    // compare the functions and not the ids.
    ASSERT_NE(a.Ref()->Id(), b.Ref()->Id());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    // A handler registered twice is recognised as the same one.
    std::vector<LuaFunction> handlers;
    // a and c are added, then b is found equal to a, which leaves two entries.
    for (const LuaFunction& f : {a, c, b}) {
        if (std::find(handlers.begin(), handlers.end(), f) == handlers.end()) {
            handlers.push_back(f);
        }
    }
    EXPECT_EQ(handlers.size(), 2u);
}

TEST_F(LuaReferenceTest, EveryReferenceIsReleasedExactlyOnce)
{
    Run("function handler() end");
    { // warm-up: the registry reaches its working size
        LuaFunction warm = Function("handler");
    }
    const int before = RegistryLength();
    for (int i = 0; i < 200; ++i) {
        LuaFunction f = Function("handler");
        LuaFunction copy = f;
        // Three holders of one function end with each pass. A single reference lost per pass would
        // grow the registry by about 200, far past the one slot allowed below.
        Value held(copy);
    }
    EXPECT_LE(RegistryLength(), before + 1);
}

TEST_F(LuaReferenceTest, AFunctionKeptAfterItsStateClosedDoesNothingAndLogsOnce)
{
    auto other = std::make_unique<LuaState>();
    other->DoChunk("count = 0 function bump() count = count + 1 end", "t");
    LuaFunction bump = *other->FindFunction("bump");
    LuaTable globals = other->Globals();
    bump.Call();
    EXPECT_EQ(globals.Get("count").AsNumber(), 1);
    // bump and globals outlive the state here. The log is cleared afterwards so that the count
    // below covers only the calls made on the dead state.
    other.reset();
    log.Clear();
    EXPECT_FALSE(bump.IsStateAlive());
    EXPECT_TRUE(bump.Call().empty());
    EXPECT_TRUE(bump.Call().empty());
    EXPECT_EQ(log.Count("Lua function used after its Lua state was closed"), 1u);
    EXPECT_TRUE(globals.Get("count").IsNil());
}

TEST_F(LuaReferenceTest, ReferencesFromAnotherStatePushAsNil)
{
    LuaState other;
    other.DoChunk("function f() end", "t");
    LuaFunction foreign = *other.FindFunction("f");
    Run("function kind(x) return type(x) end");
    EXPECT_EQ((*lua.CallFunction("kind", {Value(foreign)}))[0].AsText(), "nil");
}

TEST_F(LuaReferenceTest, ALuaErrorInsideACallArrivesAsLuaErrorWithTraceback)
{
    Run("function fails() local t = nil return t.field end");
    try {
        lua.CallFunction("fails");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.Message().find("attempt to index local 't' (a nil value)"), std::string::npos) << e.Message();
        EXPECT_NE(e.Traceback().find("[string \"test\"]:1: in function"), std::string::npos) << e.Traceback();
    }
}

} // namespace
