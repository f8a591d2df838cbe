/*
 * Checks the libraries that expose the game's startup layer to Lua: GamePublic, the game states
 * and their manager, GlobalConfig and Debugging. Scripts act through the fixture's Run, Eval and
 * ErrorOf, and the results are compared with the native objects or with the captured log. Much of
 * the contract is about refusal: read-only fields, wrong arguments and missing constructors must
 * give exact error texts, and some entries exist but only log or do nothing. Log counts accumulate
 * within a test unless it clears them, so the order of calls matters.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/Settings.h"
#include "engine/lua/LuaType.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/StartMenuState.h"

using namespace engine;

namespace {

class FrameworkBindingsTest : public BindingTest
{
protected:
    // The config record is static and outlives a test, so it is cleared on both sides: before, for
    // a known start, and after, so that a loaded record does not reach other tests.
    FrameworkBindingsTest() { GlobalConfig::Data.reset(); }
    ~FrameworkBindingsTest() override { GlobalConfig::Data.reset(); }
};

TEST_F(FrameworkBindingsTest, ScriptsReadAndWriteTheMembersOfGamePublic)
{
    Run("import('GamePublic') gp = GamePublic.Instance");
    // Reading Instance twice must give the identical Lua value, so scripts may compare it or use
    // it as a table key.
    EXPECT_TRUE(Eval("rawequal(gp, GamePublic.Instance)").AsBool());
    EXPECT_FALSE(Eval("gp.GameStatesManager == nil").AsBool());
    EXPECT_FALSE(Eval("gp.DataManager == nil").AsBool());
    EXPECT_FALSE(Eval("gp.LuaManager == nil").AsBool());
    // The test scene has no roots.
    EXPECT_TRUE(Eval("gp.SceneRoot == nil and gp.UIRoot == nil and gp.SceneCamera == nil").AsBool());
    // The kind is checked separately so that nil cannot pass for false.
    EXPECT_EQ(Eval("gp.IsIOS").GetKind(), Value::Kind::Bool);
    EXPECT_FALSE(Eval("gp.IsIOS").AsBool());
    EXPECT_EQ(Eval("gp.CurrentTimes").AsNumber(), 0);
    // Written in Lua and read back natively below, which shows that the setters reach the shared
    // instance and not a copy.
    Run("gp.IsFirstEnter = true gp.CurrentTimes = 3 gp.Difficulty = 2");
    EXPECT_TRUE(GamePublic::Instance().IsFirstEnter());
    EXPECT_EQ(GamePublic::Instance().CurrentTimes(), 3);
    EXPECT_EQ(GamePublic::Instance().Difficulty(), 2);
    // The difficulty's setter persists it.
    EXPECT_EQ(Settings::GetInt("Difficulty", 0), 2);
    Run("gp:LoadTimesInfo(1)");
    // Loading an era also makes it the current one, replacing the 3 set above.
    EXPECT_EQ(GamePublic::Instance().CurrentTimes(), 1);
    EXPECT_EQ(ErrorOf("gp.IsIOS = true"), "field or property IsIOS does not exist");
    EXPECT_EQ(ErrorOf("gp.GameStatesManager = nil"), "field or property GameStatesManager does not exist");
}

TEST_F(FrameworkBindingsTest, TheVersionAndDownloadEntriesLogAndChangeNothing)
{
    Run("import('GamePublic') gp = GamePublic.Instance");
    EXPECT_TRUE(Eval("gp.Version").IsNil());
    Run("gp.Version = '2.0' gp.VersionServer = '2.0'");
    EXPECT_TRUE(Eval("gp.VersionServer").IsNil());
    Run("gp:CheckUpdateInStart() gp:CheckUpdate() gp:CheckNoticeInStart() gp:GetVersion()");
    // Two reads, two writes and four method calls have been made by now, eight in all, yet seven
    // lines are expected: one of them is silent.
    EXPECT_EQ(log.Count("Version"), 7u);
    EXPECT_TRUE(Eval("gp:GetResourcesVersion()").IsNil());
    EXPECT_EQ(log.Count("GetResourcesVersion"), 1u);
    Run("GamePublic.Download('a', 'b')");
    EXPECT_EQ(log.Count("Download "), 1u);
    // A wrong argument count has its own message here, unlike the "invalid arguments" text of
    // other libraries.
    EXPECT_EQ(ErrorOf("GamePublic.Download('a')"), "no overload for method 'GamePublic.Download' takes '1' arguments");
    // Nothing but the three known texts may appear, and the count below requires each of them to
    // be logged as an error.
    for (const std::string& text : log.Texts()) {
        EXPECT_TRUE(text == "Version" || text == "GetResourcesVersion" || text == "Download ") << text;
    }
    EXPECT_EQ(log.Texts(LogType::Error).size(), log.Texts().size());
}

TEST_F(FrameworkBindingsTest, NewMakesAnotherGamePublicBesideTheSharedOne)
{
    Run("import('GamePublic') other = GamePublic.New()");
    EXPECT_FALSE(Eval("rawequal(other, GamePublic.Instance)").AsBool());
    // A GamePublic made by New has not been initialized, so its managers are still nil.
    EXPECT_TRUE(Eval("other.GameStatesManager == nil").AsBool());
    EXPECT_EQ(ErrorOf("GamePublic.New(1)"), "invalid arguments to method: GamePublic.New");
}

TEST_F(FrameworkBindingsTest, TheGameStatesManagerGivesItsNineStates)
{
    Run("import('GamePublic') import('GameStatesManager') import('StartMenuState_wrap') "
        "import('SelectTimesState_wrap') import('SelectKingState_wrap') import('BattleSelectState_wrap') "
        "states = GamePublic.Instance.GameStatesManager");
    EXPECT_EQ(Eval("states.StartMenuState.Name").AsText(), "StartMenuState");
    EXPECT_EQ(Eval("states.SelectTimesState.Name").AsText(), "SelectTimesState");
    EXPECT_EQ(Eval("states.SelectKingState.Name").AsText(), "SelectKingState");
    // The field and the state's name differ: ChoiceGeneralState holds the state that calls itself
    // BattleSelectState.
    EXPECT_EQ(Eval("states.ChoiceGeneralState.Name").AsText(), "BattleSelectState");
    // For these five only presence is checked. With the four named above they make up the nine.
    for (const char* field :
         {"InternalAffairsState", "WorldMapState", "WarState", "SurrenderGeneralsState", "EndState"}) {
        EXPECT_FALSE(Eval(std::string("states.") + field + " == nil").AsBool()) << field;
    }
    // The scripts get the manager's own objects.
    GameStatesManager& manager = *GamePublic::Instance().GameStatesManager();
    EXPECT_EQ(Eval("states.StartMenuState").AsRecord<StartMenuState>(), manager.StartMenuState());
    EXPECT_EQ(ErrorOf("states.WarState = nil"), "field or property WarState does not exist");
    // This field can be read but yields nil and logs one "Error" line.
    EXPECT_TRUE(Eval("states.SelectMODState").IsNil());
    EXPECT_EQ(log.Count("Error"), 1u);
    // New alone is followed by Initialize, after which the states are there.
    Run("made = GameStatesManager.New() made:Initialize()");
    EXPECT_FALSE(Eval("made.EndState == nil").AsBool());
}

TEST_F(FrameworkBindingsTest, TheStateLibrariesMakeStatesThatAnswerAsTheirClass)
{
    // A state can be made in two ways, with New or by calling the library table itself.
    Run("import('StartMenuState_wrap') import('SelectKingState_wrap') import('SelectTimesState_wrap') "
        "import('BattleSelectState_wrap') menu = StartMenuState_wrap.New() king = SelectKingState_wrap()");
    EXPECT_EQ(Eval("menu.Name").AsText(), "StartMenuState");
    EXPECT_EQ(Eval("king.Name").AsText(), "SelectKingState");
    EXPECT_EQ(Eval("SelectTimesState_wrap.New().Name").AsText(), "SelectTimesState");
    EXPECT_EQ(Eval("BattleSelectState_wrap.New().Name").AsText(), "BattleSelectState");
    EXPECT_TRUE(Eval("menu:IfCanChangeToState(king)").AsBool());
    EXPECT_TRUE(Eval("menu:IfCanChangeToState(nil)").AsBool());
    // The addresses are compared, so a class must have a single type object shared by Lua and
    // native code.
    EXPECT_EQ(Eval("StartMenuState_wrap.GetClassType()").AsTypeObject(), &LuaTypeOf<StartMenuState>());
    // Entering runs the state's own entry: its hook is looked up in the scripts.
    Run("menu:OnEnter() king:OnEnter() menu:Update()");
    EXPECT_EQ(log.Count("函数未找到 : StartMenuState.OnEnter"), 1u);
    // The king state's entry produces no such line, so a missing hook is reported for the menu
    // state only.
    EXPECT_EQ(log.Count("函数未找到 : SelectKingState.OnEnter"), 0u);
    // The message uses the class name without the _wrap ending of the library.
    EXPECT_EQ(ErrorOf("StartMenuState_wrap.New(1)"), "invalid arguments to method: StartMenuState.New");
    EXPECT_EQ(ErrorOf("menu.Name = 'x'"), "field or property Name does not exist");
}

TEST_F(FrameworkBindingsTest, GlobalConfigGivesTheRecordAndTheFixedNames)
{
    Run("import('GlobalConfig')");
    // The fixed names are available before any record is loaded, while Data is still nil.
    EXPECT_EQ(Eval("GlobalConfig.VersionConfigName").AsText(), "1.0.0");
    EXPECT_EQ(Eval("GlobalConfig.ModConfigName").AsText(), "Mod.txt");
    EXPECT_EQ(Eval("GlobalConfig.PakConfigName").AsText(), "Pak_all.txt");
    EXPECT_EQ(Eval("GlobalConfig.PlayerName").AsText(), "玩家所选的势力");
    EXPECT_TRUE(Eval("GlobalConfig.Data").IsNil());
    // The real scripts (content/gamelua/DataGlobalConfig.lua, LuaFunctionHelper.lua) give the record.
    LuaScriptsLoader::Load();
    // LoadConfig takes the record from Lua, so the scripts have to be loaded before it is called.
    Run("GlobalConfig.LoadConfig()");
    ASSERT_NE(GlobalConfig::Data, nullptr);
    EXPECT_FALSE(Eval("GlobalConfig.Data == nil").AsBool());
    EXPECT_EQ(ErrorOf("GlobalConfig.New()"), "GlobalConfig class does not have a constructor function");
    EXPECT_EQ(ErrorOf("GlobalConfig.ModConfigName = 'x'"), "field or property ModConfigName does not exist");
}

TEST_F(FrameworkBindingsTest, DebuggingLogsItsFirstArgumentAlone)
{
    Run("import('Debugging') import('Vector3')");
    struct Case
    {
        const char* call;
        const char* logged;
    };
    // The cases cover the accepted forms: one value alone, a value followed by a number, and a
    // string followed by anything, nil included. In each the extras are dropped, so (1.5, 2) logs
    // just "1.5".
    const Case cases[] = {
        {"Debugging.Log('text')", "text"},
        {"Debugging.Log(5)", "5"},
        {"Debugging.Log(Vector3.New(1, 2, 3), 7)", "(1, 2, 3)"},
        {"Debugging.Log('with a number', 7)", "with a number"},
        {"Debugging.Log(1.5, 2)", "1.5"},
        {"Debugging.Log('with more', 'a', 3, nil, true)", "with more"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the exact comparison sees this call's output alone.
        log.Clear();
        Run(c.call);
        EXPECT_EQ(log.Texts(LogType::Log), std::vector<std::string>{c.logged}) << c.call;
    }
    // Three arguments need a leading string, so three numbers match no form.
    EXPECT_EQ(ErrorOf("Debugging.Log(1, 2, 3)"), "invalid arguments to method: Debugging.Log");
    EXPECT_EQ(ErrorOf("Debugging.Log()"), "invalid arguments to method: Debugging.Log");
    // ErrorOf returns this text when the code runs through, so a boolean before a number is
    // accepted.
    EXPECT_EQ(ErrorOf("Debugging.Log(true, 1)"), "no error");
}

TEST_F(FrameworkBindingsTest, DebuggingLogsErrorsAndWarnings)
{
    Run("import('Debugging') Debugging.LogError('broken') Debugging.LogError(12) Debugging.LogError('first', 1, 2) "
        "Debugging.LogWarning('careful') Debugging.LogWarning('also', 'more')");
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{"broken", "12", "first"}));
    EXPECT_EQ(log.Texts(LogType::Warning), (std::vector<std::string>{"careful", "also"}));
    // Stricter than Log: a number followed by a number is refused here, although Log takes (1.5,
    // 2).
    EXPECT_EQ(ErrorOf("Debugging.LogError(1, 2)"), "invalid arguments to method: Debugging.LogError");
    EXPECT_EQ(ErrorOf("Debugging.LogWarning()"), "invalid arguments to method: Debugging.LogWarning");
}

TEST_F(FrameworkBindingsTest, DebuggingsOtherEntriesDoOnlyWhatTheySay)
{
    Run("import('Debugging')");
    EXPECT_EQ(Eval("Debugging.LV_DEBUG").AsNumber(), 0);
    EXPECT_EQ(Eval("Debugging.LV_INFO").AsNumber(), 1);
    EXPECT_EQ(Eval("Debugging.LV_WARING").AsNumber(), 2);
    EXPECT_EQ(Eval("Debugging.LV_ERROR").AsNumber(), 3);
    EXPECT_EQ(Eval("Debugging.LV_NONE").AsNumber(), 4);
    EXPECT_TRUE(Eval("Debugging.CurrentDebugLevel").IsNil());
    EXPECT_TRUE(Eval("Debugging.GetLogPath()").IsNil());
    // These calls and assignments are accepted without effect: m_line is set to 5 and still reads
    // nil below.
    Run("Debugging.Init(3) Debugging.WriteInTxt() Debugging.SetFilterWords('x') Debugging.m_line = 5 "
        "Debugging.m_writeTxt = true");
    EXPECT_TRUE(Eval("Debugging.m_line").IsNil());
    EXPECT_FALSE(Eval("Debugging.New() == nil").AsBool());
    EXPECT_EQ(ErrorOf("Debugging.LV_ERROR = 1"), "field or property LV_ERROR does not exist");
    // The streamed message is evaluated only on failure, so front() is not called on the empty
    // list when the test passes.
    EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
}

} // namespace
