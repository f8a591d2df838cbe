/*
 * Binds the state machine to Lua as four libraries in two pairs: StateBase on top of IState, and
 * FSMBase on top of StateManager. The derived libraries name their base when they register, so
 * their objects are accepted where the base type is taken. Small adapter functions turn the
 * loosely typed owner a script passes into an entity pointer or a std::any before the C++ classes
 * see it.
 */
#include "bindings/StateMachineWraps.h"

#include "engine/lua/LuaStub.h"
#include "framework/Entity.h"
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
// Name has a getter only, so scripts cannot rename a state.
const LuaFieldEntry kIStateFields[] = {
    {"Name", LuaGetter<&IState::Name>},
};

// The owner crosses as the value the script gave.
void InitializeWithOwner(StateManager& machine, const Value& owner)
{
    // The std::any holds the bridge's Value itself, not what is inside it, so code that reads the
    // owner back has to cast to Value.
    machine.Initialize(std::any(owner));
}

// Initialize accepts a call with or without an owner. ChangeState is overloaded in C++, so each
// static_cast picks one overload, and a script may pass either a state object or a state's name.
// New is refused here; scripts create an FSMBase instead.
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
// Both fields are written through setter methods rather than straight into members.
const LuaFieldEntry kStateManagerFields[] = {
    {"CurrentState", LuaGetter<&StateManager::CurrentState>, LuaSetter<&StateManager::SetCurrentState>},
    {"OldState", LuaGetter<&StateManager::OldState>, LuaSetter<&StateManager::SetOldState>},
};

// The owner a script names: an entity, or none; anything else fits no form.
Entity* OwningEntity(const Value& owner, const char* method)
{
    if (owner.IsNil()) {
        return nullptr;
    }
    // A value that is neither nil nor an entity ends in an exception carrying the method's name,
    // for example "invalid arguments to method: StateBase.New".
    std::shared_ptr<Entity> entity = owner.AsRecord<Entity>();
    if (entity == nullptr) {
        throw std::invalid_argument(std::string("invalid arguments to method: ") + method);
    }
    // The raw pointer carries no ownership; the local shared_ptr gives up its share on return.
    return entity.get();
}

// Passing nil builds a state that belongs to no entity.
std::shared_ptr<StateBase> NewStateBase(const Value& entity)
{
    return std::make_shared<StateBase>(OwningEntity(entity, "StateBase.New"));
}

// An entity owner sets the machine's Entity; any other value is kept as the plain owner.
void InitializeMachine(FSMBase& machine, const Value& owner)
{
    // Unlike OwningEntity, a value that is not an entity does not throw here; it takes the
    // std::any overload.
    if (owner.AsRecord<Entity>() != nullptr) {
        machine.Initialize(owner.AsRecord<Entity>().get());
    } else {
        machine.Initialize(std::any(owner));
    }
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
    {"Entity", LuaGetter<&StateBase::GetEntity>, LuaSetter<&StateBase::SetEntity>},
    {"Name", LuaGetter<&StateBase::Name>},
};

// Lists just what differs from the base. AddState, ChangeState, Update and the rest are found
// through StateManager, which FSMBaseWrap names as the base library.
const LuaMethodEntry kFSMBaseMethods[] = {
    {"Initialize", LuaMethod<&InitializeMachine>},
    {"New", LuaNew<LuaCtor<FSMBase>>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kFSMBaseFields[] = {
    {"Entity", LuaGetter<&FSMBase::GetEntity>, LuaSetter<&FSMBase::SetEntity>},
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
    LuaRegister<FSMBase, StateManager>(L, "FSMBase", kFSMBaseMethods, kFSMBaseFields);
}
