#include "bindings/DelegateFactory.h"
#include "bindings/LuaBinder.h"
#include "engine/core/GameObject.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaStub.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/LuaRuntimeSlot.h"
#include "framework/ScriptHostFixture.h"

using namespace engine;

namespace {

using GamePublicLuaTest = ScriptHostTest;

// A library whose one function replaces the runtime from inside a call.
struct RuntimeProbe
{
    static void Replace() { GamePublic::Instance().InitLua(); }
};
const LuaMethodEntry kProbeMethods[] = {
    {"Replace", LuaMethod<&RuntimeProbe::Replace>},
};
void RegisterRuntimeProbe(lua_State* L)
{
    LuaRegister<RuntimeProbe>(L, "RuntimeProbe", kProbeMethods);
}
LuaRegisterFunction ResolveProbe(lua_State*, std::string_view) noexcept
{
    return &RegisterRuntimeProbe;
}

TEST_F(GamePublicLuaTest, InitializeCreatesAStartedRuntimeWithTheBindingsRegistered)
{
    EXPECT_EQ(GamePublic::Instance().LuaManager(), nullptr);
    Start();
    ASSERT_NE(GamePublic::Instance().LuaManager(), nullptr);
    EXPECT_TRUE(Lua().IsStarted());
    EXPECT_GT(DelegateFactory::RegisteredCount(), 0u);
    // Bind with no name remembers nothing.
    EXPECT_TRUE(LuaBinder::wrapList(Lua().State()).empty());
    Run("import('GameObject') import('Object') go = GameObject.New('made by a script')");
    EXPECT_NE(GameObject::Find("made by a script"), nullptr);
}

TEST_F(GamePublicLuaTest, InitLuaReplacesTheRuntimeAndTheNewOneBindsOnImport)
{
    Start();
    Run("import('GameObject') function Old() return 'old' end");
    LuaFunction old = *Lua().FindFunction("Old");
    LuaState* first = &Lua();
    GamePublic::Instance().InitLua();
    ASSERT_NE(&Lua(), first);
    // No script has run in the new runtime, and its libraries come again on import.
    EXPECT_FALSE(LuaFunctionHelper::CallFunction("Old"));
    EXPECT_TRUE(Lua().Globals().Get("GameObject").IsNil());
    Run("import('GameObject') import('Object') go = GameObject.New('second runtime')");
    EXPECT_NE(GameObject::Find("second runtime"), nullptr);
    // The factory was emptied and filled again rather than refusing its types.
    EXPECT_GT(DelegateFactory::RegisteredCount(), 0u);
    Run("import('DelegateFactory') cb = DelegateFactory.Callback(function() end)");
    // A function of the replaced runtime does nothing and logs once.
    log.Clear();
    EXPECT_TRUE(old.Call().empty());
    EXPECT_TRUE(old.Call().empty());
    EXPECT_EQ(log.Count("Lua function used after its Lua state was closed"), 1u);
}

TEST_F(GamePublicLuaTest, TheFunctionCacheGoesWithItsRuntime)
{
    Start();
    Run("Screen = {} function Screen.Name() return 'first' end");
    EXPECT_EQ((*LuaFunctionHelper::CallFunction("Screen.Name"))[0].AsText(), "first");
    GamePublic::Instance().InitLua();
    Run("Screen = {} function Screen.Name() return 'second' end");
    EXPECT_EQ((*LuaFunctionHelper::CallFunction("Screen.Name"))[0].AsText(), "second");
}

TEST_F(GamePublicLuaTest, AScriptMayReplaceTheRuntimeItRunsIn)
{
    Start();
    Lua().SetImportResolver(&ResolveProbe);
    Run("import('RuntimeProbe') function Replace() RuntimeProbe.Replace() return 'still running' end");
    LuaState* first = &Lua();
    auto results = LuaFunctionHelper::CallFunction("Replace");
    ASSERT_TRUE(results);
    EXPECT_EQ((*results)[0].AsText(), "still running");
    EXPECT_NE(&Lua(), first);
    Run("Fresh = true");
    EXPECT_TRUE(Lua().Globals().Get("Fresh").AsBool());
}

// The code below the game finds the runtime through the slot alone, so the slot must hold the game's current
// runtime at every step and nothing once the game is gone.
TEST_F(GamePublicLuaTest, TheRuntimeSlotHoldsTheCurrentRuntimeUntilTheGameGoes)
{
    EXPECT_EQ(LuaRuntimeSlot::Current(), nullptr);
    Start();
    EXPECT_EQ(LuaRuntimeSlot::Current(), &Lua());
    GamePublic::Instance().InitLua();
    EXPECT_EQ(LuaRuntimeSlot::Current(), &Lua());
    Lua().SetImportResolver(&ResolveProbe);
    Run("import('RuntimeProbe') function Replace() RuntimeProbe.Replace() end");
    LuaState* replaced = &Lua();
    ASSERT_TRUE(LuaFunctionHelper::CallFunction("Replace"));
    EXPECT_NE(&Lua(), replaced);
    EXPECT_EQ(LuaRuntimeSlot::Current(), &Lua());
    GamePublic::Reset();
    EXPECT_EQ(LuaRuntimeSlot::Current(), nullptr);
}

TEST_F(GamePublicLuaTest, TheInstanceIsSharedUntilDestroyed)
{
    GamePublic* a = &GamePublic::Instance();
    EXPECT_EQ(&GamePublic::Instance(), a);
    EXPECT_EQ(GamePublic::SharedInstance().get(), a);
    GamePublic::Reset();
    EXPECT_EQ(GamePublic::Instance().LuaManager(), nullptr);
}

} // namespace
