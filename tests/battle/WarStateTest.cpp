/*
 * Checks how the battle state and its sub-states drive the scene, the pause, the time scale and
 * the Lua hooks. Entering WarState builds the field and then calls the script's OnEnter, which may
 * choose a sub-state; from there the tests switch sub-states through SubStates() and read the
 * effect on WarControl and the engine's time. The Lua recorders write their calls to one shared
 * list, so the order of the hooks can be compared as text.
 */
#include "battle/WarState.h"
#include "battle/BattleFixture.h"
#include "battle/WarSceneView.h"

namespace {

// Every battle script the state's hooks reach records its call in Calls.
const char* const kRecorders = R"(
Calls = {}
local function Note(name) Calls[#Calls + 1] = name end
function CallsText() return table.concat(Calls, ",") end
WarSceneControl = {}
function WarSceneControl.Initialize()
    Note("WarSceneControl.Initialize")
    import("GamePublic")
    import("Utility")
    WarSceneControl.scene = Utility.AddChild(GamePublic.Instance.SceneRoot, "Prefabs/WarScene/WarScene")
    return WarSceneControl.scene
end
function WarSceneControl.UnInitialize()
    Note("WarSceneControl.UnInitialize")
    import("Object")
    Object.Destroy(WarSceneControl.scene)
end
WarState = {}
function WarState.OnEnter()
    Note("WarState.OnEnter:" .. (OnEnterSees and OnEnterSees() or ""))
    if OnEnterDoes then OnEnterDoes() end
end
function WarState.OnExit() Note("WarState.OnExit") end
)";

class WarStateTest : public BattleTest
{
protected:
    WarStateTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        // The recorders must be defined before any test enters WarState, because entry already
        // calls them.
        Run(kRecorders);
        AddGeneral("左将");
        AddGeneral("右将");
        ArmiesMeet({"左将"}, {"右将"});
        War().SetGeneralName("左将", "右将", 0, 1, "");
    }

    // Runs a chunk that stores the joined list in a global, from which the C++ side can read it.
    std::string Calls()
    {
        Lua().DoChunk("CallsText_ = CallsText()", "test");
        return Lua().Globals().Get("CallsText_").AsText();
    }
    WarStatesManager& SubStates() { return *War().m_statesManager; }
};

// The scene is created before OnEnter and destroyed before OnExit, so the entry hook may use the
// field while the exit hook must not count on it.
TEST_F(WarStateTest, EntryBuildsTheFieldBeforeTheScriptsHookAndExitTearsItDownBeforeTheirs)
{
    // The hook sees the field built: paused, with its scene and no sub-state yet.
    Run("import('WarControl') function OnEnterSees() local w = WarControl.Instance "
        "return tostring(w.IsPause) .. '/' .. tostring(w.m_warScene ~= nil) .. '/' .. w.state end");
    States().ChangeState("WarState");
    EXPECT_EQ(Calls(), "WarSceneControl.Initialize,WarState.OnEnter:true/true/");
    States().ChangeState("StartMenuState");
    EXPECT_EQ(Calls(), "WarSceneControl.Initialize,WarState.OnEnter:true/true/,WarSceneControl.UnInitialize,"
                       "WarState.OnExit");
    EXPECT_FALSE(War().m_warScene);
}

TEST_F(WarStateTest, AMissingOrFailingEntryHookStartsTheBattleRunningInsteadOfLeavingItStuck)
{
    struct Case
    {
        const char* what;
        const char* hook;    // the hook's body, or null for none
        const char* running; // the sub-state afterwards
        bool paused;
    };
    // The hook is looked up once, so each case changes what it does.
    const Case cases[] = {
        {"missing", nullptr, "WarStatesRunning", false},
        {"failing", "error('broken')", "WarStatesRunning", false},
        // A hook that runs is trusted, even when it chooses nothing.
        {"silent", "", "", true},
        {"chooses",
         "import('WarControl') import('WarStatesManager') import('StateManager') "
         "WarControl.Instance.m_statesManager:ChangeState('WarStatesBeginning')",
         "WarStatesBeginning", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hook == nullptr) {
            Run("WarState.OnEnter = nil");
        } else {
            // OnEnter only forwards to EnterCase, which Lua looks up by name at each call, so
            // redefining EnterCase takes effect even on a hook already held by the state.
            Run(std::string("function WarState.OnEnter() EnterCase() end function EnterCase() ") + c.hook + " end");
        }
        States().ChangeState("WarState");
        EXPECT_EQ(War().state(), c.running);
        EXPECT_EQ(War().IsPause(), c.paused);
        States().ChangeState("StartMenuState");
    }
}

TEST_F(WarStateTest, TheMenuPausesAndResumesAtTheBattlesSpeedAndAFallRunsAtHalfSpeed)
{
    struct Case
    {
        bool speedUp;
        float afterMenu;
    };
    for (const Case& c : {Case{false, 1.0f}, Case{true, 1.5f}}) {
        SCOPED_TRACE(c.speedUp ? "speed-up" : "normal speed");
        // The HUD takes the persisted option at every entry.
        GamePublic::Instance().IsSpeedUp = c.speedUp;
        States().ChangeState("WarState");
        SubStates().ChangeState("WarStatesRunning");
        SubStates().ChangeState("WarStatesMenu");
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(War().IsPause());
        SubStates().ChangeState("WarStatesRunning");
        EXPECT_EQ(engine::Time::timeScale(), c.afterMenu);
        SubStates().ChangeState("WarStatesDead");
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        SubStates().ChangeState("WarStatesEnd");
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        States().ChangeState("StartMenuState");
    }
}

// The battle stops its clock at a duel's end; the state that follows the battle (the map, whose month runs on the
// game's time) must not inherit that, nor the battle's speed-up.
TEST_F(WarStateTest, LeavingTheBattleGivesTheNextStateTheNormalPace)
{
    for (bool speedUp : {false, true}) {
        SCOPED_TRACE(speedUp ? "speed-up" : "normal speed");
        GamePublic::Instance().IsSpeedUp = speedUp;
        States().ChangeState("WarState");
        SubStates().ChangeState("WarStatesRunning");
        // The result sets the time scale to 0, so the 1 expected after the exit has to come from
        // leaving the battle.
        War().OnWarResult(static_cast<int>(WarControl::Side::Left), false);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        States().ChangeState("StartMenuState");
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(WarStateTest, ChangingToTheCurrentSubStateRunsItsExitAndEntryAgainAndAnUnknownNameChangesNothing)
{
    States().ChangeState("WarState");
    SubStates().ChangeState("WarStatesMenu");
    // A scale that neither entry nor exit sets: if the change to the same sub-state were ignored,
    // 0.25 would remain.
    engine::Time::SetTimeScale(0.25f);
    SubStates().ChangeState("WarStatesMenu");
    // The exit resumed, the entry paused again.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Old and current are the same object after such a change, so they cannot be compared to tell
    // whether a change took place.
    EXPECT_EQ(SubStates().OldState(), SubStates().CurrentState());
    SubStates().ChangeState("WarStatesNowhere");
    EXPECT_TRUE(log.Contains("Function:ChangeState, no this state! WarStatesNowhere"));
    EXPECT_EQ(War().state(), "WarStatesMenu");
}

TEST_F(WarStateTest, TheBattleLogicRunsOnlyInTheRunningTheDeadAndTheMagicSubStates)
{
    States().ChangeState("WarState");
    struct Case
    {
        const char* subState;
        bool runs;
    };
    // The case without a sub-state has to come first, because the loop never goes back to having
    // none.
    const Case cases[] = {
        {nullptr, false},        {"WarStatesBeginning", false}, {"WarStatesRunning", true}, {"WarStatesMagic", true},
        {"WarStatesDead", true}, {"WarStatesMenu", false},      {"WarStatesEnd", false},    {"WarStatesAssault", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subState != nullptr ? c.subState : "none");
        if (c.subState != nullptr) {
            SubStates().ChangeState(c.subState);
        }
        // Some sub-states stop or slow the clock, and the scale set by one would carry over to the
        // next case, so each frame is run at normal pace.
        engine::Time::SetTimeScale(1);
        // The morale timer serves as the probe: it rises above 0.5 in one frame only if the battle
        // logic has run.
        War().m_moralCheckTimetick = 0.5f;
        app.RunFrame();
        War().Update();
        EXPECT_EQ(War().m_moralCheckTimetick > 0.5f, c.runs);
    }
}

} // namespace
