/*
 * Runs the game's own Lua scripts inside a real Application and checks what they give the C++
 * side: the global config, the first scene's name and the set of global modules. GamePublic must
 * be initialized first because it provides the Lua state; the scripts are loaded next, and only
 * then can the config be read or a function be called. Two smaller tests fix the folder layout
 * under the app's data folder and a few constant names.
 */
#include "framework/GlobalConfig.h"
#include "TianxiaSourcePaths.h"
#include "engine/lua/LuaState.h"
#include "framework/GameDefine.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/startup/GamePublic.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The real scripts of content/gamelua/ (DataGlobalConfig.lua, EnterScene.lua, LuaFunctionHelper.lua and the game
// states' hooks: StartMenuState.lua, SelectTimesState.lua, SelectKingState.lua, InternalAffairsState.lua,
// WorldMapState.lua, BattleSelectState.lua, SurrenderGeneralsState.lua, EndState.lua).
class ContentScriptsTest : public testing::Test
{
protected:
    // The app is built from the static Options before this body runs, so the singletons are reset
    // with a live Application behind them.
    ContentScriptsTest() : app(Options())
    {
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }
    ~ContentScriptsTest() override
    {
        // This body runs before the members are destroyed, so the Lua side is released while the
        // Application still exists.
        GamePublic::Reset();
        GlobalConfig::Data.reset();
    }
    static AppOptions Options()
    {
        AppOptions o = EngineTest::MakeOptions();
        // Points the app at the content in the source tree, so the tests see the scripts as they
        // are checked in.
        o.contentFolder = TIANXIA_SOURCE_CONTENT;
        return o;
    }

    // Declared before app, so it is constructed first and destroyed last and is in place while the
    // app starts and shuts down.
    LogCapture log;
    Application app;
};

TEST_F(ContentScriptsTest, TheRealScriptsLoadAndGiveTheGlobalConfig)
{
    GamePublic::Instance().Initialize();
    LuaScriptsLoader::Load();
    LuaScriptsLoader::LoadExtendConfig();
    // Loading the scripts does not fill Data by itself; only LoadConfig does.
    EXPECT_EQ(GlobalConfig::Data, nullptr);
    GlobalConfig::LoadConfig();
    ASSERT_NE(GlobalConfig::Data, nullptr);
    const DataGlobalConfig_CS& data = *GlobalConfig::Data;
    EXPECT_EQ(data.DesignScreenWidth, 1280);
    EXPECT_EQ(data.DesignScreenHeight, 720);
    EXPECT_EQ(data.PathShape, "Shape");
    // The values from here on are checked by sign or by being filled, so they can be tuned in the
    // script without breaking the test.
    EXPECT_LT(data.FontButtonsVSpace, 0);
    EXPECT_GT(data.MapSizeX, 0);
    EXPECT_GT(data.AnimationSpeed, 0);
    EXPECT_FALSE(data.Thief.empty());
    EXPECT_FALSE(data.IsAssetBundle);
    // Every field has its value in the table: nothing was logged as missing.
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    EXPECT_TRUE(log.Contains("Lua load success!"));
}

TEST_F(ContentScriptsTest, EnterSceneNamesTheStartMenu)
{
    GamePublic::Instance().Initialize();
    LuaScriptsLoader::Load();
    auto results = LuaFunctionHelper::CallFunction("EnterScene.EnterScene");
    // The result may be absent, or present but empty. Both are ruled out before the first element
    // is read.
    ASSERT_TRUE(results);
    ASSERT_FALSE(results->empty());
    EXPECT_EQ((*results)[0].AsText(), "StartMenuScene");
}

TEST_F(ContentScriptsTest, TheScriptsDefineNoGlobalsBeyondTheirModules)
{
    GamePublic::Instance().Initialize();
    LuaState& lua = *GamePublic::Instance().LuaManager();
    // Before is assigned ahead of the loop, so the snapshot contains its own name and it is not
    // reported as a new global later.
    lua.DoChunk("Before = {} for k in pairs(_G) do Before[k] = true end", "probe");
    LuaScriptsLoader::Load();
    // AddedText is set after the scan and so does not list itself. Lua's pairs has no fixed order,
    // so the names are sorted before they are joined. Capitals sort before small letters, which
    // puts DASControl ahead of DataBattle.
    lua.DoChunk("local added = {} for k in pairs(_G) do if not Before[k] then added[#added + 1] = k end end "
                "table.sort(added) AddedText = table.concat(added, ',')",
                "probe");
    // One module a line, in sorted order, so that a new script adds one line.
    const std::vector<std::string> modules = {
        "AppointmentControl",
        "BattleDemo",
        "BattleReadyControl",
        "BattleSelectState",
        "DASControl",
        "DataBattle",
        "DataForce",
        "DataGeneralShortName",
        "DataGlobalConfig",
        "DataLanguage",
        "DataResourcePath",
        "DialogueControl",
        "EndState",
        "EnterScene",
        "ForceMapControl",
        "ForceMapView",
        "HistoryTimeControl",
        "InternalAffairsControl",
        "InternalAffairsState",
        "LuaFunctionHelper",
        "MarchControl",
        "OnInternamAffairsEnter",
        "OnInternamAffairsExit",
        "OnWorldMapSceneExit",
        "PickListView",
        "RecordSlotsView",
        "SelectKingState",
        "SelectKingView",
        "SelectTargetControl",
        "SelectTimesState",
        "StartMenuState",
        "SurrenderGeneralsState",
        "TestWarScene",
        "WarSceneControl",
        "WarState",
        "WorldMapState",
    };
    std::string expected;
    for (const std::string& name : modules) {
        // The comma goes in front of each name but the first, the same text that table.concat
        // makes: "AppointmentControl,BattleDemo,...".
        expected += (expected.empty() ? "" : ",") + name;
    }
    EXPECT_EQ(lua.Globals().Get("AddedText").AsText(), expected);
}

TEST(GameDefineTest, FoldersFollowThePersistentDataFolder)
{
    Application app(EngineTest::MakeOptions());
    const std::string data = app.DataFolder().string();
    // The folders end in a slash, so a file name can be appended directly.
    EXPECT_EQ(GameDefine::Dir(), data + "/");
    EXPECT_EQ(GameDefine::LogFolder(), data + "/Log/");
    EXPECT_EQ(GameDefine::ModDir(), data + "/kqmq2/");
    EXPECT_EQ(GameDefine::SaveDir(), data + "/kqmq2/Save/");
    EXPECT_STREQ(GameDefine::ResModDir, "kqmq2/");
    EXPECT_STREQ(GameDefine::InsideVersion, "1.0.0");
    EXPECT_FALSE(GameDefine::LogEnabled);
}

// These are C strings, so EXPECT_STREQ compares their characters; EXPECT_EQ would compare
// addresses.
TEST(GlobalConfigNamesTest, TheFixedNames)
{
    EXPECT_STREQ(GlobalConfig::ModConfigName, "Mod.txt");
    EXPECT_STREQ(GlobalConfig::PakConfigName, "Pak_all.txt");
    EXPECT_STREQ(GlobalConfig::PlayerName, "玩家所选的势力");
}

} // namespace
