/*
 * Exercises the state machine and state libraries against native states that write each hook call
 * into a shared journal. The fixture puts two such states into an FSMBase and hands it to Lua as
 * the global machine, so a script call can be checked by the machine's current state and by the
 * order of the journal. Other tests build machines wholly in Lua, write the state fields directly,
 * and check the owner and constructor rules.
 */
#include "bindings/BindingFixture.h"
#include "framework/FSMBase.h"
#include "framework/StateBase.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A state that notes its hooks as "<name>.<hook>" in a shared journal and may refuse changes.
class NamedState : public IState
{
public:
    // The journal is kept by reference, so it has to outlive the state.
    NamedState(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    std::string Name() const override { return m_name; }
    void OnEnter() override { m_journal.push_back(m_name + ".enter"); }
    void OnExit() override { m_journal.push_back(m_name + ".exit"); }
    void Update() override { m_journal.push_back(m_name + ".update"); }
    // The question is noted before the answer is given, so a refusal also leaves a trace in the
    // journal.
    bool IfCanChangeToState(IState* state) override
    {
        m_journal.push_back(m_name + ".asked:" + (state != nullptr ? state->Name() : "none"));
        return allowChange;
    }

    // Set to false by a test to make the state refuse to be left.
    bool allowChange = true;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// A machine of the game's own kind, reaching the scripts as its base.
class PlainMachine : public StateManager
{
};

class StateMachineBindingsTest : public BindingTest
{
protected:
    StateMachineBindingsTest()
    {
        Run("import('IState') import('StateManager') import('StateBase') import('FSMBase')");
        machine->AddState(menu);
        machine->AddState(map);
        // The cast makes the script see the machine as a StateManager, which is why errors on it
        // name StateManager and not FSMBase.
        Lua().Globals().Set("machine", Value(std::static_pointer_cast<StateManager>(machine)));
    }

    // Declared before the states because members are built in this order and both states take a
    // reference to it.
    std::vector<std::string> journal;
    std::shared_ptr<FSMBase> machine = std::make_shared<FSMBase>();
    std::shared_ptr<NamedState> menu = std::make_shared<NamedState>("MenuState", journal);
    std::shared_ptr<NamedState> map = std::make_shared<NamedState>("WorldMapState", journal);
};

TEST_F(StateMachineBindingsTest, AScriptChangesTheStateByNameAndByObject)
{
    Run("machine:ChangeState('MenuState')");
    EXPECT_EQ(machine->CurrentState(), menu);
    // A state object works in place of a name; GetState returns the machine's own state, not a
    // copy.
    Run("machine:ChangeState(machine:GetState('WorldMapState'))");
    EXPECT_EQ(machine->CurrentState(), map);
    EXPECT_EQ(machine->OldState(), menu);
    // On the first change there is no state to ask or leave, so only an enter is noted. On the
    // second the old state is asked first, then exits, and only then does the new one enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"MenuState.enter", "MenuState.asked:WorldMapState", "MenuState.exit",
                                                 "WorldMapState.enter"}));
    EXPECT_EQ(Eval("machine.CurrentState.Name").AsText(), "WorldMapState");
    EXPECT_EQ(Eval("machine.OldState.Name").AsText(), "MenuState");
    journal.clear();
    Run("machine:Update()");
    EXPECT_EQ(journal, std::vector<std::string>{"WorldMapState.update"});
}

TEST_F(StateMachineBindingsTest, AChangeToAnUnknownNameIsLoggedAndChangesNothing)
{
    Run("machine:ChangeState('MenuState') machine:ChangeState('MainScene')");
    EXPECT_EQ(machine->CurrentState(), menu);
    EXPECT_TRUE(log.Contains("Function:ChangeState, no this state! MainScene"));
    // An unknown name is only logged, but an argument that is neither a name nor a state raises an
    // error.
    EXPECT_EQ(ErrorOf("machine:ChangeState(3)"), "invalid arguments to method: StateManager.ChangeState");
    EXPECT_EQ(ErrorOf("machine:ChangeState()"), "invalid arguments to method: StateManager.ChangeState");
}

TEST_F(StateMachineBindingsTest, TheStateEntriesReachTheObjectsOwnClass)
{
    map->allowChange = false;
    // The hooks are called on the state directly, so the machine takes no part and its current
    // state does not change.
    Run("s = machine:GetState('WorldMapState') s:OnEnter() s:Update() s:OnExit() "
        "allowed = s:IfCanChangeToState(machine:GetState('MenuState'))");
    // The answer comes from NamedState's own override, which shows that the library calls through
    // to the object's class.
    EXPECT_FALSE(Eval("allowed").AsBool());
    EXPECT_EQ(journal, (std::vector<std::string>{"WorldMapState.enter", "WorldMapState.update", "WorldMapState.exit",
                                                 "WorldMapState.asked:MenuState"}));
    EXPECT_EQ(Eval("s.Name").AsText(), "WorldMapState");
    EXPECT_EQ(ErrorOf("s.Name = 'Other'"), "field or property Name does not exist");
    EXPECT_TRUE(Eval("machine:GetState('Nothing') == nil").AsBool());
    // State names are compared with regard to case.
    EXPECT_TRUE(Eval("machine:ContainsState('MenuState') and not machine:ContainsState('menustate')").AsBool());
}

TEST_F(StateMachineBindingsTest, ScriptsBuildAMachineOfEntityStates)
{
    // Both states answer to the name StateBase, so the second one is turned away as a duplicate
    // and the first stays. RemoveState then takes it out of the machine's set while it is current.
    Run("m = FSMBase.New() first = StateBase.New(nil) m:AddState(first) m:AddState(StateBase.New(nil)) "
        "m:ChangeState('StateBase') m:Update() m:RemoveState('StateBase')");
    EXPECT_TRUE(log.Contains("Function:AddState, 重复的State.StateBase"));
    // Removing a state does not leave it: it stays current although the machine no longer knows
    // its name.
    EXPECT_EQ(Eval("m.CurrentState.Name").AsText(), "StateBase");
    // Compares the native objects behind the two values, so an equal name alone would not pass.
    EXPECT_EQ(Eval("m.CurrentState").AsPointer<IState>(), Eval("first").AsPointer<IState>());
    EXPECT_FALSE(Eval("m:ContainsState('StateBase')").AsBool());
    EXPECT_TRUE(Eval("first:IfCanChangeToState(first)").AsBool());
    EXPECT_TRUE(Eval("StateBase.GetClassType() ~= IState.GetClassType()").AsBool());
    Run("m:ChangeState('StateBase')");
    // After the removal the name is unknown, even though that very state is still the current one.
    EXPECT_TRUE(log.Contains("Function:ChangeState, no this state! StateBase"));
}

TEST_F(StateMachineBindingsTest, TheStateFieldsAreWrittenWithoutRunningHooks)
{
    // Assigning the fields sets the states without asking, leaving or entering; only ChangeState
    // runs the hooks.
    Run("machine.CurrentState = machine:GetState('WorldMapState') machine.OldState = machine:GetState('MenuState')");
    EXPECT_EQ(machine->CurrentState(), map);
    EXPECT_EQ(machine->OldState(), menu);
    EXPECT_TRUE(journal.empty());
    // UnInitialize leaves the current state, so exactly one exit is noted.
    Run("machine:UnInitialize()");
    EXPECT_EQ(journal, std::vector<std::string>{"WorldMapState.exit"});
    // Without a current state there is nothing to leave, and the journal stays at one entry.
    Run("machine.CurrentState = nil machine:UnInitialize()");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(StateMachineBindingsTest, InitializeTakesNothingOrTheOwner)
{
    auto plain = std::make_shared<PlainMachine>();
    Lua().Globals().Set("plain", Value(std::static_pointer_cast<StateManager>(plain)));
    // Both forms are accepted on the base class: with no argument and with an owner of any kind.
    Run("plain:Initialize() plain:Initialize('the owner')");
    // The owner is kept as a std::any holding a Value. The cast gives null if it holds another
    // type, so that is checked before it is read.
    const Value* owner = std::any_cast<Value>(&plain->Owner());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->AsText(), "the owner");
    EXPECT_EQ(ErrorOf("plain:Initialize(1, 2)"), "invalid arguments to method: StateManager.Initialize");
    Run("m = FSMBase.New() m:Initialize(nil)");
    // FSMBase insists on the owner argument, though nil will do. The 1 in the text is the machine
    // itself.
    EXPECT_EQ(ErrorOf("m:Initialize()"), "no overload for method 'FSMBase.Initialize' takes '1' arguments");
}

TEST_F(StateMachineBindingsTest, ClassesWithoutConstructorsRefuseNew)
{
    // There are two kinds of refusal: IState and StateManager cannot be made by scripts at all,
    // while StateBase wants exactly one argument and FSMBase wants none.
    EXPECT_EQ(ErrorOf("IState.New()"), "IState class does not have a constructor function");
    EXPECT_EQ(ErrorOf("StateManager.New()"), "StateManager class does not have a constructor function");
    EXPECT_EQ(ErrorOf("StateBase.New()"), "invalid arguments to method: StateBase.New");
    EXPECT_EQ(ErrorOf("StateBase.New(nil, nil)"), "invalid arguments to method: StateBase.New");
    EXPECT_EQ(ErrorOf("FSMBase.New(1)"), "invalid arguments to method: FSMBase.New");
}

} // namespace
