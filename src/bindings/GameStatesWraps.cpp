/*
 * Binds the machine that switches between the game's states, and the states themselves, to Lua.
 * Scripts read a state from a field of the manager and can call its enter, exit, update and
 * transition test. The state libraries take their rows from the template StateRows and differ only
 * in the class and the names given to RegisterState. IState is declared as the base of the state
 * classes, so that a script can pass any of them where the interface is expected.
 */
#include "bindings/GameStatesWraps.h"

#include "battle/WarState.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaStub.h"
#include "framework/startup/BattleSelectState.h"
#include "framework/startup/EndState.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/InternalAffairsState.h"
#include "framework/startup/SelectKingState.h"
#include "framework/startup/SelectTimesState.h"
#include "framework/startup/StartMenuState.h"
#include "framework/startup/SurrenderGeneralsState.h"
#include "framework/startup/WorldMapState.h"

using namespace engine;

namespace {

using M = GameStatesManager;

const LuaMethodEntry kManagerMethods[] = {
    {"Initialize", LuaMethod<+[](M& m) { m.Initialize(); }>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

// The rows have getters only: a script can fetch a state from the manager but not put another in
// its place.
const LuaFieldEntry kManagerFields[] = {
    {"StartMenuState", LuaGetter<&M::StartMenuState>},
    {"SelectTimesState", LuaGetter<&M::SelectTimesState>},
    {"SelectKingState", LuaGetter<&M::SelectKingState>},
    {"InternalAffairsState", LuaGetter<&M::InternalAffairsState>},
    {"WorldMapState", LuaGetter<&M::WorldMapState>},
    {"ChoiceGeneralState", LuaGetter<&M::ChoiceGeneralState>},
    {"WarState", LuaGetter<&M::WarState>},
    {"SurrenderGeneralsState", LuaGetter<&M::SurrenderGeneralsState>},
    {"EndState", LuaGetter<&M::EndState>},
    // A state of another game that this one does not have.
    {"SelectMODState", LuaGetter<+[](M&) {
         Log::Error("Error");
         return Value();
     }>},
};

// The state libraries share one table. Their objects are states of the machine, so they are read as the
// state interface wherever a state is asked for.
template <class S> struct StateRows
{
    // Instantiated once for each state class, so the lambdas receive the concrete S and a class
    // lacking one of these members fails to compile. IfCanChangeToState takes its argument as
    // IState*, which is why the base must be declared even for states a script merely passes
    // along.
    static constexpr LuaMethodEntry kMethods[] = {
        {"OnEnter", LuaMethod<+[](S& s) { s.OnEnter(); }>},
        {"OnExit", LuaMethod<+[](S& s) { s.OnExit(); }>},
        {"Update", LuaMethod<+[](S& s) { s.Update(); }>},
        {"IfCanChangeToState", LuaMethod<+[](S& s, IState* state) { return s.IfCanChangeToState(state); }>},
        {"New", LuaNew<LuaCtor<S>>},
        {"GetClassType", LuaGetClassType},
    };
    static constexpr LuaFieldEntry kFields[] = {
        {"Name", LuaGetter<+[](S& s) { return s.Name(); }>},
    };
};

// luaName is the library's name and className that of the C++ class; here they differ, as in
// "StartMenuState_wrap" and "StartMenuState". IState is given as the base again, so the link does
// not depend on the manager being registered first.
template <class S> void RegisterState(lua_State* L, const char* luaName, const char* className)
{
    LuaRegister<S, IState>(L, luaName, StateRows<S>::kMethods, StateRows<S>::kFields, className);
}

} // namespace

void GameStatesManagerWrap::Register(lua_State* L)
{
    // Every state the manager hands out is a state wherever one is asked for, and finds the interface's members,
    // also those that have no library of their own.
    LuaSetBase<StartMenuState, IState>();
    LuaSetBase<SelectTimesState, IState>();
    LuaSetBase<SelectKingState, IState>();
    LuaSetBase<InternalAffairsState, IState>();
    LuaSetBase<WorldMapState, IState>();
    LuaSetBase<BattleSelectState, IState>();
    // WarState, SurrenderGeneralsState and EndState get no RegisterState call in the functions
    // below, so these three lines are what ties them to IState here.
    LuaSetBase<WarState, IState>();
    LuaSetBase<SurrenderGeneralsState, IState>();
    LuaSetBase<EndState, IState>();
    // The manager's own base is StateManager, not IState: it holds states and is not one itself.
    LuaRegister<M, StateManager>(L, "GameStatesManager", kManagerMethods, kManagerFields);
}

void StartMenuState_wrapWrap::Register(lua_State* L)
{
    RegisterState<StartMenuState>(L, "StartMenuState_wrap", "StartMenuState");
}

void SelectTimesState_wrapWrap::Register(lua_State* L)
{
    RegisterState<SelectTimesState>(L, "SelectTimesState_wrap", "SelectTimesState");
}

void SelectKingState_wrapWrap::Register(lua_State* L)
{
    RegisterState<SelectKingState>(L, "SelectKingState_wrap", "SelectKingState");
}

void BattleSelectState_wrapWrap::Register(lua_State* L)
{
    RegisterState<BattleSelectState>(L, "BattleSelectState_wrap", "BattleSelectState");
}

void InternalAffairsState_wrapWrap::Register(lua_State* L)
{
    RegisterState<InternalAffairsState>(L, "InternalAffairsState_wrap", "InternalAffairsState");
}

void WorldMapState_wrapWrap::Register(lua_State* L)
{
    RegisterState<WorldMapState>(L, "WorldMapState_wrap", "WorldMapState");
}
