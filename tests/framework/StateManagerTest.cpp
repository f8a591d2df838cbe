/*
 * Pins down the order in which FSMBase calls the hooks of its states, and what it reports as
 * current and old state during and after a change. The fixture registers three recording states
 * that write to one shared journal, so a test clears the journal, triggers a change and compares
 * the lines in order. Extra work hung on an exit hook lets tests look at the machine in the middle
 * of a change, start a nested change or throw. The last tests cover the link from a machine or
 * state to its entity.
 */
#include "framework/Entity.h"
#include "framework/FSMBase.h"
#include "framework/StateBase.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every hook writes "<name>.<hook>" to a shared journal; hooks can be given extra work.
struct Journal
{
    std::vector<std::string> lines;
};

// A state that notes each hook before it runs the extra work given for it. The journal therefore
// shows the cause first: lines written by a nested change follow the line of the hook that started
// it.
class RecordingState : public StateBase
{
public:
    explicit RecordingState(Journal& journal) : StateBase(nullptr), m_journal(journal) {}

    void OnEnter() override
    {
        Note("enter");
        Run(onEnter);
    }
    void OnExit() override
    {
        Note("exit");
        Run(onExit);
    }
    void Update() override { Note("update"); }
    bool IfCanChangeToState(IState* state) override
    {
        // Noted before the answer is given, so a refused change still leaves its "asked" line.
        Note("asked:" + state->Name());
        return allowChange;
    }

    std::function<void()> onEnter;
    std::function<void()> onExit;
    bool allowChange = true;

private:
    void Note(const std::string& hook) { m_journal.lines.push_back(Name() + "." + hook); }
    static void Run(const std::function<void()>& fn)
    {
        // Hooks without extra work hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (fn) {
            fn();
        }
    }
    // A reference, so the journal must outlive the state.
    Journal& m_journal;
};

// The three state classes add nothing but their type. They must stay separate classes because a
// state's name comes from its class, and the machine finds states by that name.
class MenuState : public RecordingState
{
    using RecordingState::RecordingState;
};
class MapState : public RecordingState
{
    using RecordingState::RecordingState;
};
class BattleState : public RecordingState
{
    using RecordingState::RecordingState;
};

class StateManagerTest : public EngineTest
{
protected:
    StateManagerTest()
    {
        menu = std::make_shared<MenuState>(journal);
        map = std::make_shared<MapState>(journal);
        battle = std::make_shared<BattleState>(journal);
        fsm.AddState(menu);
        fsm.AddState(map);
        fsm.AddState(battle);
    }

    // Declared before the machine and the states, so it is destroyed after them and their
    // references stay valid.
    Journal journal;
    FSMBase fsm;
    std::shared_ptr<MenuState> menu;
    std::shared_ptr<MapState> map;
    std::shared_ptr<BattleState> battle;
};

using Lines = std::vector<std::string>;

TEST_F(StateManagerTest, StatesAreNamedAfterTheirOwnClass)
{
    EXPECT_EQ(menu->Name(), "MenuState");
    EXPECT_EQ(StateBase(nullptr).Name(), "StateBase");
    EXPECT_TRUE(fsm.ContainsState("MapState"));
    EXPECT_FALSE(fsm.ContainsState("mapstate")); // names are compared exactly
    EXPECT_EQ(fsm.GetState("BattleState"), battle);
    EXPECT_EQ(fsm.GetState("Nothing"), nullptr);
}

TEST_F(StateManagerTest, TheFirstChangeRunsOnlyTheTargetsEntry)
{
    fsm.ChangeState("MenuState");
    EXPECT_EQ(journal.lines, Lines{"MenuState.enter"});
    EXPECT_EQ(fsm.CurrentState(), menu);
    // There was no state to leave, so the old state stays null and no "asked" or "exit" line
    // appears.
    EXPECT_EQ(fsm.OldState(), nullptr);
}

TEST_F(StateManagerTest, AChangeAsksTheCurrentStateThenExitsItAndEntersTheTarget)
{
    fsm.ChangeState("MenuState");
    journal.lines.clear();
    fsm.ChangeState("MapState");
    EXPECT_EQ(journal.lines, (Lines{"MenuState.asked:MapState", "MenuState.exit", "MapState.enter"}));
    EXPECT_EQ(fsm.CurrentState(), map);
    EXPECT_EQ(fsm.OldState(), menu);
}

TEST_F(StateManagerTest, TheNewStateIsAlreadyCurrentWhileTheOldStateExits)
{
    fsm.ChangeState("MenuState");
    std::shared_ptr<IState> seenCurrent;
    std::shared_ptr<IState> seenOld;
    // Both values are taken inside the exit hook, since a look after ChangeState returns could not
    // tell whether the switch came before or after the exit.
    menu->onExit = [&] {
        seenCurrent = fsm.CurrentState();
        seenOld = fsm.OldState();
    };
    fsm.ChangeState("MapState");
    EXPECT_EQ(seenCurrent, map);
    EXPECT_EQ(seenOld, menu);
}

TEST_F(StateManagerTest, ChangingToTheCurrentStateRunsItsExitAndEntryAgain)
{
    fsm.ChangeState("MapState");
    journal.lines.clear();
    fsm.ChangeState("MapState");
    EXPECT_EQ(journal.lines, (Lines{"MapState.asked:MapState", "MapState.exit", "MapState.enter"}));
    EXPECT_EQ(fsm.CurrentState(), map);
    // A change to itself is a full change: the state also becomes its own old state.
    EXPECT_EQ(fsm.OldState(), map);
}

TEST_F(StateManagerTest, AChangeInsideAnExitEntersTheInnerTargetTwiceAndLeavesTheOuterTargetAsOldState)
{
    fsm.ChangeState("MenuState");
    // Only MenuState starts a nested change. The exits of MapState and BattleState have no extra
    // work, so the nesting stops after one level.
    menu->onExit = [&] { fsm.ChangeState("BattleState"); };
    journal.lines.clear();
    fsm.ChangeState("MapState");
    // The inner change asks MapState and exits it although it was never entered; the outer change then enters
    // the state that is current after the exit, a second time.
    EXPECT_EQ(journal.lines, (Lines{"MenuState.asked:MapState", "MenuState.exit", "MapState.asked:BattleState",
                                    "MapState.exit", "BattleState.enter", "BattleState.enter"}));
    EXPECT_EQ(fsm.CurrentState(), battle);
    // The inner change left MapState, which was already current, and so recorded it as old; the
    // outer change does not set the old state again after the exit.
    EXPECT_EQ(fsm.OldState(), map);
}

TEST_F(StateManagerTest, ARefusedChangeTouchesNoState)
{
    fsm.ChangeState("MenuState");
    menu->allowChange = false;
    journal.lines.clear();
    fsm.ChangeState("MapState");
    EXPECT_EQ(journal.lines, Lines{"MenuState.asked:MapState"});
    EXPECT_EQ(fsm.CurrentState(), menu);
    // Still null from the first change, so a refusal does not record an old state either.
    EXPECT_EQ(fsm.OldState(), nullptr);
    // A refusal is silent, unlike a change to an unknown name, which logs an error.
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(StateManagerTest, AnUnknownNameIsLoggedAndChangesNothing)
{
    fsm.ChangeState("MenuState");
    journal.lines.clear();
    fsm.ChangeState("MainScene");
    // Not even an "asked" line: the name is looked up before the current state is consulted.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(fsm.CurrentState(), menu);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{"Function:ChangeState, no this state! MainScene"});
}

TEST_F(StateManagerTest, ASecondStateOfARegisteredNameIsRefusedWithAnInformationLog)
{
    auto second = std::make_shared<MapState>(journal);
    fsm.AddState(second);
    // The first registration wins and the second object is not stored, although both have the same
    // name.
    EXPECT_EQ(fsm.GetState("MapState"), map);
    EXPECT_EQ(log.Texts(engine::LogType::Log), std::vector<std::string>{"Function:AddState, 重复的State.MapState"});
}

TEST_F(StateManagerTest, ChangingByStateObjectGoesToTheStateRegisteredUnderItsName)
{
    // This object lives on the stack and is never added; the machine uses only its name and makes
    // the registered object current.
    MapState unregistered(journal);
    fsm.ChangeState(unregistered);
    EXPECT_EQ(fsm.CurrentState(), map);
}

TEST_F(StateManagerTest, RemovingTheCurrentStateKeepsItCurrentUntilAChangeToItsNameIsRefused)
{
    fsm.ChangeState("MapState");
    // Removal takes the state out of the lookup by name. The machine's own hold on the current
    // state is separate, so updates still reach it afterwards.
    fsm.RemoveState("MapState");
    EXPECT_FALSE(fsm.ContainsState("MapState"));
    EXPECT_EQ(fsm.CurrentState(), map);
    journal.lines.clear();
    fsm.Update();
    EXPECT_EQ(journal.lines, Lines{"MapState.update"});
    // The lookup fails first, so MapState is neither exited nor entered again.
    fsm.ChangeState("MapState");
    EXPECT_EQ(log.Count("Function:ChangeState, no this state! MapState"), 1u);
    EXPECT_EQ(fsm.CurrentState(), map);
    fsm.RemoveState("NotThere"); // nothing to remove: nothing happens
    EXPECT_TRUE(fsm.ContainsState("MenuState"));
}

TEST_F(StateManagerTest, UpdateStepsOnlyTheCurrentState)
{
    fsm.Update(); // no current state: nothing
    EXPECT_TRUE(journal.lines.empty());
    fsm.ChangeState("BattleState");
    journal.lines.clear();
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(journal.lines, (Lines{"BattleState.update", "BattleState.update"}));
}

TEST_F(StateManagerTest, UnInitializeExitsTheCurrentStateAndLeavesItCurrent)
{
    fsm.UnInitialize(); // no current state: nothing
    EXPECT_TRUE(journal.lines.empty());
    fsm.ChangeState("MenuState");
    journal.lines.clear();
    fsm.UnInitialize();
    EXPECT_EQ(journal.lines, Lines{"MenuState.exit"});
    // UnInitialize runs the exit but does not clear the current state, so the machine still
    // reports a state that has already been exited.
    EXPECT_EQ(fsm.CurrentState(), menu);
}

TEST_F(StateManagerTest, AnErrorInAnExitLeavesTheNewStateCurrentWithoutItsEntry)
{
    fsm.ChangeState("MenuState");
    // The throw comes after the current state was switched and before the target's entry. Nothing
    // is rolled back, so MapState is current without having been entered.
    menu->onExit = [] { throw std::runtime_error("exit failed"); };
    journal.lines.clear();
    EXPECT_THROW(fsm.ChangeState("MapState"), std::runtime_error);
    EXPECT_EQ(fsm.CurrentState(), map);
    EXPECT_EQ(journal.lines, (Lines{"MenuState.asked:MapState", "MenuState.exit"}));
}

TEST_F(StateManagerTest, TheEntityMachineTakesItsEntityFromItsOwner)
{
    FSMBase machine;
    EXPECT_EQ(machine.GetEntity(), nullptr);
    Entity owner;
    Entity* entity = &owner;
    machine.Initialize(entity);
    EXPECT_EQ(machine.GetEntity(), entity);
    // This cast throws std::bad_any_cast on any other type, so it also checks that the owner is
    // stored exactly as an Entity pointer.
    EXPECT_EQ(std::any_cast<Entity*>(machine.Owner()), entity);
    // An owner that is not an entity is kept as owner, but the entity link from the earlier
    // Initialize must not remain.
    machine.Initialize(std::any(std::string("not an entity")));
    EXPECT_EQ(machine.GetEntity(), nullptr);
    EXPECT_TRUE(machine.Owner().has_value());

    StateBase state(entity);
    EXPECT_EQ(state.GetEntity(), entity);
    state.SetEntity(nullptr);
    EXPECT_EQ(state.GetEntity(), nullptr);
    EXPECT_TRUE(state.IfCanChangeToState(&state));
}

TEST_F(StateManagerTest, LinksToASharedEntityReadNullOnceItIsGone)
{
    auto shared = std::make_shared<Entity>();
    FSMBase machine;
    // Machine and state receive bare pointers, yet both read null once the last shared owner lets
    // go. The entity of the test before lives on the stack without a shared owner and must work as
    // well.
    machine.Initialize(shared.get());
    StateBase state(shared.get());
    EXPECT_EQ(machine.GetEntity(), shared.get());
    EXPECT_EQ(state.GetEntity(), shared.get());
    shared.reset();
    EXPECT_EQ(machine.GetEntity(), nullptr);
    EXPECT_EQ(state.GetEntity(), nullptr);
}

} // namespace
