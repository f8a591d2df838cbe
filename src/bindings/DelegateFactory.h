#pragma once

#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaType.h"
#include "engine/lua/Value.h"

#include <span>
#include <unordered_map>

struct lua_State;

// Turns Lua functions into callbacks of the system's delegate types. Its registry, keyed by the exact delegate
// type, is filled from one ordered table when a Lua runtime is created; the bridge uses it when a script adds a
// Lua function to a callback value ("callback + function"), and the scripts reach the makers through the library
// "DelegateFactory". Every maker call makes a new closure, so two callbacks made from one function differ.
class DelegateFactory
{
public:
    // A maker: a Lua function in, a callback of the maker's type out.
    using DelegateValue = engine::Value (*)(const engine::LuaFunction& func);

    // One row of the table. A row whose delegate type a later part of the game builds has neither type nor maker
    // yet and keeps its place.
    struct Row
    {
        const char* name;
        const engine::LuaType* (*type)();
        DelegateValue maker;
    };

    // Adds every row that has a type, in order, and lets the state's "+" of callbacks use the factory. Expects an
    // empty registry: a type already registered is an error (std::logic_error), the rows before it stay.
    static void Register(lua_State* L);
    // The callback the maker registered for exactly t makes, or none after logging "Delegate {0} not register".
    static engine::Value CreateDelegate(const engine::LuaType* t, const engine::LuaFunction& func);
    // Empties the registry; callbacks made before keep working.
    static void Clear();
    static size_t RegisteredCount() { return dict.size(); }
    static std::span<const Row> Rows();

    // The makers, named after their delegate types.
    static engine::Value Action_GameObject(const engine::LuaFunction& func);
    static engine::Value Action(const engine::LuaFunction& func);
    static engine::Value EventAction(const engine::LuaFunction& func);
    static engine::Value Predicate_object(const engine::LuaFunction& func);
    static engine::Value Action_object(const engine::LuaFunction& func);
    static engine::Value Comparison_object(const engine::LuaFunction& func);
    static engine::Value Predicate_int(const engine::LuaFunction& func);
    static engine::Value Action_int(const engine::LuaFunction& func);
    static engine::Value Comparison_int(const engine::LuaFunction& func);
    static engine::Value Predicate_string(const engine::LuaFunction& func);
    static engine::Value Action_string(const engine::LuaFunction& func);
    static engine::Value Comparison_string(const engine::LuaFunction& func);
    static engine::Value ObjectPool_CreateObjectDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnClickDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnPressDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnToggleDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnDragBeginDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnDraggingDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnDragEndDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnMouseHitObjectDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnMouseMoveDelegate(const engine::LuaFunction& func);
    static engine::Value InputManager_OnMouseZoomDelegate(const engine::LuaFunction& func);
    static engine::Value Callback(const engine::LuaFunction& func);
    static engine::Value CallbackWithParam(const engine::LuaFunction& func);
    static engine::Value Callback_string(const engine::LuaFunction& func);
    static engine::Value Callback_int(const engine::LuaFunction& func);
    static engine::Value ScrollViewMoveControl_ShowOneListCallback(const engine::LuaFunction& func);
    static engine::Value Callback_Vector2(const engine::LuaFunction& func);
    static engine::Value Predicate_GeneralInfo(const engine::LuaFunction& func);
    static engine::Value Action_GeneralInfo(const engine::LuaFunction& func);
    static engine::Value Comparison_GeneralInfo(const engine::LuaFunction& func);
    static engine::Value Predicate_CityInfo(const engine::LuaFunction& func);
    static engine::Value Action_CityInfo(const engine::LuaFunction& func);
    static engine::Value Comparison_CityInfo(const engine::LuaFunction& func);
    static engine::Value Predicate_KingInfo(const engine::LuaFunction& func);
    static engine::Value Action_KingInfo(const engine::LuaFunction& func);
    static engine::Value Comparison_KingInfo(const engine::LuaFunction& func);
    static engine::Value Predicate_ArmyInfo(const engine::LuaFunction& func);
    static engine::Value Action_ArmyInfo(const engine::LuaFunction& func);
    static engine::Value Comparison_ArmyInfo(const engine::LuaFunction& func);

private:
    static std::unordered_map<const engine::LuaType*, DelegateValue> dict;
};
