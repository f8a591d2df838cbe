/*
 * Checks how the binder turns an imported name into a Lua library and keeps the list of names it
 * has bound. Names reach it either directly through Bind or through the import function of a
 * script, and wrapList shows the list afterwards in binding order. The remaining tests check the
 * table of known keys and a second Lua state.
 */
#include "bindings/LuaBinder.h"
#include "bindings/BindingFixture.h"

#include <set>

using namespace engine;

namespace {

using LuaBinderTest = BindingTest;

std::vector<std::string> List(lua_State* L)
{
    return LuaBinder::wrapList(L);
}

TEST_F(LuaBinderTest, BindWithNoNameDoesNothing)
{
    LuaBinder::Bind(Lua().State(), std::nullopt);
    EXPECT_TRUE(List(Lua().State()).empty());
}

TEST_F(LuaBinderTest, ANameIsBoundOnceAndItsLibraryExistsOnlyFromThen)
{
    lua_State* L = Lua().State();
    EXPECT_TRUE(Lua().Globals().Get("GameObject").IsNil());
    LuaBinder::Bind(L, "GameObject");
    EXPECT_EQ(Lua().Globals().Get("GameObject").GetKind(), Value::Kind::Table);
    // Binding the same name again must be harmless: the list below still has a single entry.
    LuaBinder::Bind(L, "GameObject");
    EXPECT_EQ(List(L), std::vector<std::string>{"GameObject"});
}

TEST_F(LuaBinderTest, ImportReplacesPointsAndRemembersUnknownNames)
{
    // Points become underscores, so No.Such.Class is remembered as No_Such_Class although nothing
    // is bound for it. The second VersionInfo and the empty name add no entry, and the number 3 is
    // taken as the text 3.
    Run("import('TimerManager.TimerCallLuaFunction') import('WorldMapState') import('WorldMapState_wrap')");
    Run("import('VersionInfo') import('No.Such.Class') import('VersionInfo') import('') import(3)");
    EXPECT_EQ(List(Lua().State()),
              (std::vector<std::string>{"TimerManager_TimerCallLuaFunction", "WorldMapState", "WorldMapState_wrap",
                                        "VersionInfo", "No_Such_Class", "3"}));
    EXPECT_EQ(ErrorOf("import(nil)"), "bad argument #1 to 'import' (string expected, got nil)");
    // select('#', ...) counts results, so this shows that import returns nothing at all, not even
    // nil.
    EXPECT_TRUE(Eval("select('#', import('Object'))").AsNumber() == 0);
}

TEST_F(LuaBinderTest, TheNameTableHoldsTheGameKeysVerbatimAndOurEngineKeys)
{
    auto game = LuaBinder::GameKeys();
    EXPECT_EQ(game.size(), 88u);
    std::set<std::string> keys;
    for (const auto& row : game) {
        keys.insert(row.key);
    }
    // As many distinct keys as rows means that no key occurs twice.
    EXPECT_EQ(keys.size(), 88u);
    for (const char* key : {"TimerManager_TimerCallLuaFunctionWrap", "WarSceneView_wrapWrap", "List_GeneralInfoWrap",
                            "GeneralInfo_stringWrap", "DataGlobalConfig_CSWrap", "XMLReadWiseWrap", "DebuggingWrap",
                            "CheatMakerContorlWrap", "VersionInfoWrap", "List_VersionInfoWrap"}) {
        EXPECT_EQ(keys.count(key), 1u) << key;
    }
    // Some keys have no registration function, so code that walks the table must allow for a null
    // one.
    size_t withoutRegistration = 0;
    for (const auto& row : game) {
        withoutRegistration += row.registration == nullptr ? 1 : 0;
    }
    EXPECT_GE(withoutRegistration, 6u);
    for (const auto& row : LuaBinder::EngineKeys()) {
        // Each engine key is added after its check, so this catches a clash with a game key and
        // also a repeat among the engine keys.
        EXPECT_EQ(keys.count(row.key), 0u) << row.key;
        keys.insert(row.key);
    }
    EXPECT_EQ(LuaBinder::NameTableSize(), keys.size());
}

TEST_F(LuaBinderTest, AStateMadeLaterGetsItsLibrariesAgainOnImport)
{
    Run("import('GameObject')");
    LuaState other;
    // The resolver has to be set before the chunk runs, because import depends on it.
    other.SetImportResolver(&LuaBinder::Resolve);
    other.DoChunk("import('GameObject') Found = GameObject ~= nil", "t");
    // GameObject was already bound in the first state. If that alone counted as done, the second
    // state would be left without the library.
    EXPECT_TRUE(other.Globals().Get("Found").AsBool());
    EXPECT_EQ(List(other.State()), std::vector<std::string>{"GameObject"});
}

} // namespace
