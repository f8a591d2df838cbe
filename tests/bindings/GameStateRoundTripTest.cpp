/*
 * Moves the game's state machine from Lua, by name and by state object, and checks the resulting
 * states natively. Lua tables named after the states supply OnEnter and OnExit hooks, which append
 * to the global Calls, so the order of the hooks can be compared as one text. A second test covers
 * states that scripts see only through the general state library.
 */
#include "bindings/BindingFixture.h"
#include "framework/startup/EndState.h"
#include "framework/startup/GameStatesManager.h"

using namespace engine;

namespace {

// A script moves the game from state to state by name and by object and reads GamePublic on the way; the
// states' hooks it defines record what the game called.
class GameStateRoundTripTest : public BindingTest
{
protected:
    GameStateRoundTripTest()
    {
        // Each hook closes over its own name, so one helper serves all three states. The tables
        // have to be globals, since the game finds the hooks by the state's name.
        Run("Calls = {} "
            "local function Hooks(name) "
            "  return {OnEnter = function() Calls[#Calls + 1] = name .. '.OnEnter' end, "
            "          OnExit = function() Calls[#Calls + 1] = name .. '.OnExit' end} "
            "end "
            "SelectTimesState = Hooks('SelectTimesState') EndState = Hooks('EndState') "
            "StartMenuState = Hooks('StartMenuState')");
    }
};

TEST_F(GameStateRoundTripTest, AScriptChangesTheGameStateByNameAndReadsGamePublic)
{
    GameStatesManager& states = *GamePublic::Instance().GameStatesManager();
    // Entered natively before the script runs, so that the script's first change has an old state
    // to report.
    states.ChangeState("StartMenuState");
    // Seen is taken between the changes, while SelectTimesState is current. The change to
    // NoSuchState comes last, so After shows that it left EndState in place.
    Run("import('GamePublic') import('GameStatesManager') import('StateManager') import('IState') "
        "local gp = GamePublic.Instance "
        "local states = gp.GameStatesManager "
        "states:ChangeState('SelectTimesState') "
        "Seen = states.CurrentState.Name .. ',' .. states.OldState.Name .. ',' .. gp.CurrentTimes .. ',' .. "
        "  tostring(gp.IsFirstEnter) "
        "states:ChangeState(states.EndState) "
        "states:ChangeState('NoSuchState') "
        "After = states.CurrentState.Name");
    EXPECT_EQ(Eval("Seen").AsText(), "SelectTimesState,StartMenuState,0,false");
    // The old state's exit comes before the new state's enter. There is no EndState.OnExit,
    // because the failed change must not leave the current state.
    EXPECT_EQ(Eval("table.concat(Calls, ',')").AsText(),
              "StartMenuState.OnEnter,StartMenuState.OnExit,SelectTimesState.OnEnter,SelectTimesState.OnExit,"
              "EndState.OnEnter");
    EXPECT_EQ(states.CurrentState(), states.EndState());
    EXPECT_EQ(Eval("After").AsText(), "EndState");
    EXPECT_EQ(log.Count("Function:ChangeState, no this state! NoSuchState"), 1u);
}

TEST_F(GameStateRoundTripTest, StatesWithoutALibraryOfTheirOwnAnswerAsStates)
{
    // states is a global here, since the later Eval calls run outside this chunk.
    Run("import('GamePublic') import('GameStatesManager') import('StateManager') import('IState') "
        "states = GamePublic.Instance.GameStatesManager");
    for (const char* state :
         {"InternalAffairsState", "WorldMapState", "WarState", "SurrenderGeneralsState", "EndState"}) {
        EXPECT_EQ(Eval(std::string("states.") + state + ".Name").AsText(), state);
        // The state's own Name must also be the key under which the manager holds it.
        EXPECT_TRUE(Eval(std::string("states:ContainsState(states.") + state + ".Name)").AsBool()) << state;
    }
    // The constructor defines no hook table for WarState, so the change must work without one.
    Run("states:ChangeState(states.WarState)");
    EXPECT_EQ(Eval("states.CurrentState.Name").AsText(), "WarState");
}

} // namespace
