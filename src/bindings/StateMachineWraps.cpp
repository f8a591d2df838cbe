#include "bindings/StateMachineWraps.h"

#include "engine/lua/LuaStub.h"
#include "framework/FSMBase.h"
#include "framework/IState.h"
#include "framework/StateBase.h"
#include "framework/StateManager.h"

#include <any>
#include <memory>
#include <stdexcept>

using namespace engine;

namespace {

// Every entry goes through the interface, so it reaches the object's own class.
const LuaMethodEntry kIStateMethods[] = {
    {"OnEnter", LuaMethod<&IState::OnEnter>},
    {"OnExit", LuaMethod<&IState::OnExit>},
    {"Update", LuaMethod<&IState::Update>},
    {"IfCanChangeToState", LuaMethod<&IState::IfCanChangeToState>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kIStateFields[] = {
    {"Name", LuaGetter<&IState::Name>},
};

// The owner crosses as the value the script gave.
void InitializeWithOwner(StateManager& machine, const Value& owner)
{
    machine.Initialize(std::any(owner));
}

const LuaMethodEntry kStateManagerMethods[] = {
    {"Initialize", LuaMethod<+[](StateManager& machine) { machine.Initialize(); }, &InitializeWithOwner>},
    {"UnInitialize", LuaMethod<&StateManager::UnInitialize>},
    {"AddState", LuaMethod<&StateManager::AddState>},
    {"ContainsState", LuaMethod<&StateManager::ContainsState>},
    {"RemoveState", LuaMethod<&StateManager::RemoveState>},
    {"GetState", LuaMethod<&StateManager::GetState>},
    {"ChangeState", LuaMethod<static_cast<void (StateManager::*)(const IState&)>(&StateManager::ChangeState),
                              static_cast<void (StateManager::*)(const std::string&)>(&StateManager::ChangeState)>},
    {"Update", LuaMethod<&StateManager::Update>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kStateManagerFields[] = {
    {"CurrentState", LuaGetter<&StateManager::CurrentState>, LuaSetter<&StateManager::SetCurrentState>},
    {"OldState", LuaGetter<&StateManager::OldState>, LuaSetter<&StateManager::SetOldState>},
};

// The owning entity: only none until scene entities can cross into Lua.
std::shared_ptr<StateBase> NewStateBase(const Value& entity)
{
    if (!entity.IsNil()) {
        throw std::invalid_argument("invalid arguments to method: StateBase.New");
    }
    return std::make_shared<StateBase>(nullptr);
}

const LuaMethodEntry kStateBaseMethods[] = {
    {"OnEnter", LuaMethod<&StateBase::OnEnter>},
    {"OnExit", LuaMethod<&StateBase::OnExit>},
    {"Update", LuaMethod<&StateBase::Update>},
    {"IfCanChangeToState", LuaMethod<&StateBase::IfCanChangeToState>},
    {"New", LuaNew<&NewStateBase>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kStateBaseFields[] = {
    {"Name", LuaGetter<&StateBase::Name>},
};

const LuaMethodEntry kFSMBaseMethods[] = {
    {"Initialize", LuaMethod<+[](FSMBase& machine, const Value& owner) { machine.Initialize(std::any(owner)); }>},
    {"New", LuaNew<LuaCtor<FSMBase>>},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void IStateWrap::Register(lua_State* L)
{
    LuaRegister<IState>(L, "IState", kIStateMethods, kIStateFields);
}

void StateManagerWrap::Register(lua_State* L)
{
    LuaRegister<StateManager>(L, "StateManager", kStateManagerMethods, kStateManagerFields);
}

void StateBaseWrap::Register(lua_State* L)
{
    // Declared on the interface it implements, so that its objects pass wherever a state is taken.
    LuaRegister<StateBase, IState>(L, "StateBase", kStateBaseMethods, kStateBaseFields);
}

void FSMBaseWrap::Register(lua_State* L)
{
    LuaRegister<FSMBase, StateManager>(L, "FSMBase", kFSMBaseMethods);
}
