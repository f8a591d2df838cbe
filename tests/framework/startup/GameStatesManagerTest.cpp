/*
 * Checks the game's state machine without the whole start-up: which states the manager registers,
 * how a change runs exit and entry, and what some states do around their script hooks. The usual
 * course is to load the scripts, initialize a local GameStatesManager, change state and compare
 * Calls(), the comma-separated record of hooks in the order they ran. The manager is local to its
 * test, but the time scale, the resource cache and the singletons are shared, so the tests set the
 * values they depend on before the change they watch.
 */
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "battle/WarState.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/BattleSelectState.h"
#include "framework/startup/EndState.h"
#include "framework/startup/InternalAffairsState.h"
#include "framework/startup/SelectKingState.h"
#include "framework/startup/SelectTimesState.h"
#include "framework/startup/StartMenuState.h"
#include "framework/startup/SurrenderGeneralsState.h"
#include "framework/startup/WorldMapState.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

// The fixture's hook recorder loaded into a runtime of its own, without the rest of the start-up.
class GameStatesManagerTest : public StartUpTest
{
protected:
    // Has to run before a state change whose hooks are to be recorded; a test that alters the
    // content folder does so before calling this.
    void LoadScripts()
    {
        GamePublic::Instance().Initialize();
        LuaScriptsLoader::Load();
    }
};

// Notes each registration on its way into the real manager, which still stores the state, so the
// order can be read back from added.
class RecordingManager : public GameStatesManager
{
public:
    void AddState(std::shared_ptr<IState> state) override
    {
        // The name is taken before the move, since state is null afterwards.
        added.push_back(state->Name());
        GameStatesManager::AddState(std::move(state));
    }
    std::vector<std::string> added;
};

TEST_F(GameStatesManagerTest, TheNineStatesAreRegisteredInTheirOrder)
{
    RecordingManager manager;
    EXPECT_FALSE(manager.ContainsState("StartMenuState"));
    manager.Initialize();
    EXPECT_EQ(manager.added, (std::vector<std::string>{"StartMenuState", "SelectTimesState", "SelectKingState",
                                                       "InternalAffairsState", "WorldMapState", "BattleSelectState",
                                                       "WarState", "SurrenderGeneralsState", "EndState"}));
    EXPECT_EQ(manager.CurrentState(), nullptr);
    EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
}

TEST_F(GameStatesManagerTest, EachStateIsHeldUnderItsClassName)
{
    GameStatesManager manager;
    manager.Initialize();
    // The accessor ChoiceGeneralState returns the state held under BattleSelectState; elsewhere in
    // the table accessor and name agree.
    const std::pair<const char*, std::shared_ptr<IState>> states[] = {
        {"StartMenuState", manager.StartMenuState()},
        {"SelectTimesState", manager.SelectTimesState()},
        {"SelectKingState", manager.SelectKingState()},
        {"InternalAffairsState", manager.InternalAffairsState()},
        {"WorldMapState", manager.WorldMapState()},
        {"BattleSelectState", manager.ChoiceGeneralState()},
        {"WarState", manager.WarState()},
        {"SurrenderGeneralsState", manager.SurrenderGeneralsState()},
        {"EndState", manager.EndState()},
    };
    for (const auto& [name, state] : states) {
        SCOPED_TRACE(name);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->Name(), name);
        EXPECT_EQ(manager.GetState(name), state);
        // No game state refuses a change.
        EXPECT_TRUE(state->IfCanChangeToState(manager.EndState().get()));
    }
}

TEST_F(GameStatesManagerTest, AChangeToTheMainSceneIsRefusedWithItsLog)
{
    LoadScripts();
    GameStatesManager manager;
    manager.Initialize();
    manager.ChangeState("StartMenuState");
    // Forgets the start menu's entry, so the empty record below shows that the refused change ran
    // neither its exit nor another entry.
    ClearCalls();
    manager.ChangeState("MainScene");
    EXPECT_EQ(log.Count("Function:ChangeState, no this state! MainScene"), 1u);
    EXPECT_EQ(manager.CurrentState(), manager.StartMenuState());
    EXPECT_EQ(Calls(), "");
}

// What each state forwards to its script hooks: entered, stepped once, then left.
struct HookCase
{
    const char* state;
    // The full record of one round. For SelectTimesState the change records OnEnter, the step adds
    // nothing, and the closing change adds SelectTimesState.OnExit and then WarState.OnEnter.
    const char* calls;
};
const HookCase kHooks[] = {
    {"StartMenuState", "StartMenuState.OnEnter,StartMenuState.OnExit,WarState.OnEnter"},
    {"SelectTimesState", "SelectTimesState.OnEnter,SelectTimesState.OnExit,WarState.OnEnter"},
    // The era list calls the king list's entry itself.
    {"SelectKingState", "SelectKingState.OnExit,WarState.OnEnter"},
    // The month's own hooks come around the state's.
    {"InternalAffairsState", "OnInternamAffairsEnter.OnInternamAffairsEnter,InternalAffairsState.OnEnter,"
                             "InternalAffairsState.OnExit,OnInternamAffairsExit.OnInternamAffairsExit,WarState.OnEnter"},
    // Leaving the first month of a new game keeps the map picture and says so.
    {"WorldMapState", "WorldMapState.OnEnter,WorldMapState.OnUpdate,WorldMapState.OnExit,"
                      "OnWorldMapSceneExit.OnWorldMapSceneExit,WarState.OnEnter"},
    {"BattleSelectState",
     "BattleSelectState.OnEnter,BattleSelectState.Update,BattleSelectState.OnExit,WarState.OnEnter"},
    // The battle forwards its entry and exit; its step is the battle's own.
    {"WarState", "WarState.OnEnter,WarState.OnExit,WarState.OnEnter"},
    {"SurrenderGeneralsState", "SurrenderGeneralsState.OnEnter,SurrenderGeneralsState.OnExit,WarState.OnEnter"},
    {"EndState", "EndState.OnEnter,EndState.OnExit,WarState.OnEnter"},
};

TEST_F(GameStatesManagerTest, EachStateForwardsItsEntryStepAndExitToItsHooks)
{
    LoadScripts();
    for (const HookCase& c : kHooks) {
        SCOPED_TRACE(c.state);
        // A new manager has no current state, so a round's first change runs no exit; with a
        // shared one the record would begin with WarState.OnExit from the round before.
        GameStatesManager manager;
        manager.Initialize();
        ClearCalls();
        manager.ChangeState(c.state);
        manager.Update();
        // Every round closes by entering the battle.
        manager.ChangeState("WarState");
        EXPECT_EQ(Calls(), c.calls);
    }
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
}

TEST_F(GameStatesManagerTest, ChangingToTheCurrentStateRunsItsExitAndEntryAgain)
{
    LoadScripts();
    GameStatesManager manager;
    manager.Initialize();
    manager.ChangeState("WorldMapState");
    ClearCalls();
    manager.ChangeState("WorldMapState");
    // Nothing is skipped because old and new state are the same: the exit hooks run first, then
    // the entry, and OldState and CurrentState are the same object.
    EXPECT_EQ(Calls(), "WorldMapState.OnExit,OnWorldMapSceneExit.OnWorldMapSceneExit,WorldMapState.OnEnter");
    EXPECT_EQ(manager.OldState(), manager.WorldMapState());
    EXPECT_EQ(manager.CurrentState(), manager.WorldMapState());
}

TEST_F(GameStatesManagerTest, TheBattleSelectionRunsAtNormalSpeedAndAsksTheStrategistsFirst)
{
    LoadScripts();
    // Replaces the recorder's hook with one that keeps the time scale seen while it runs. It has
    // to come after LoadScripts, which would otherwise define the hook again.
    Lua().DoChunk("import('Time') function BattleSelectState.OnEnter() SeenScale = Time.timeScale end", "test");
    GameStatesManager manager;
    manager.Initialize();
    // Both values start as the opposite of what is expected, so the checks cannot pass without the
    // change: scale 0 has to become 1, and the flag has to go from true to false.
    Time::SetTimeScale(0);
    WiseControl::Instance().IsHouXuanChuZhen = true;
    manager.ChangeState("BattleSelectState");
    EXPECT_EQ(Time::timeScale(), 1);
    // A 1 caught inside the hook shows that the scale was set before the hook ran, not just by the
    // end of the change.
    EXPECT_EQ(Lua().Globals().Get("SeenScale").AsNumber(), 1);
    // No battle is pending, so no strategist sets the flag.
    EXPECT_FALSE(WiseControl::Instance().IsHouXuanChuZhen);
}

TEST_F(GameStatesManagerTest, TheStartMenuUnloadsUnusedAssetsBeforeItsHook)
{
    std::shared_ptr<Texture> picture = Texture::Create(2, 2);
    std::vector<uint8_t> png = picture->EncodeToPNG();
    ASSERT_TRUE(FileSystem::WriteAllBytes(content / "Shape" / "Probe.png", png));
    LoadScripts();
    ASSERT_NE(Resources::Get().LoadTexture("Shape/Probe"), nullptr);
    EXPECT_GE(Resources::Get().CachedCount(), 1u);
    GameStatesManager manager;
    manager.Initialize();
    manager.ChangeState("StartMenuState");
    EXPECT_EQ(Resources::Get().CachedCount(), 0u);
    EXPECT_EQ(Calls(), "StartMenuState.OnEnter");
}

TEST_F(GameStatesManagerTest, AMissingHookIsLoggedAndTheStateIsEnteredAnyway)
{
    // Removed before the load, so the hook is not defined when the state is entered; the log names
    // it and the change still completes.
    std::filesystem::remove(content / "gamelua" / "StateHooks.lua");
    LoadScripts();
    GameStatesManager manager;
    manager.Initialize();
    manager.ChangeState("SelectTimesState");
    EXPECT_EQ(log.Count("函数未找到 : SelectTimesState.OnEnter"), 1u);
    EXPECT_EQ(manager.CurrentState(), manager.SelectTimesState());
}

TEST_F(GameStatesManagerTest, TheBattlesStateBuildsAPausedFieldOnEntryAndTearsItDownOnExit)
{
    LoadScripts();
    WarState state;
    state.OnEnter();
    EXPECT_NE(WarControl::Instance().m_statesManager, nullptr);
    EXPECT_TRUE(WarControl::Instance().IsPause());
    state.Update();
    state.OnExit();
    EXPECT_FALSE(WarControl::Instance().m_warScene);
    EXPECT_EQ(state.Name(), "WarState");
    EXPECT_TRUE(state.IfCanChangeToState(nullptr));
    EXPECT_EQ(Calls(), "WarState.OnEnter,WarState.OnExit");
    // WarControl is shared by the whole process; the reset keeps this battle's data from the next
    // test. Only EXPECTs come before it, so a failed check does not skip it.
    WarControl::Reset();
}

} // namespace
