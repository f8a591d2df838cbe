/*
 * Binds game entities and their movement and animation components to Lua. Entity is a plain class
 * that scripts may construct, while the two components derive from Component and cannot be created
 * through New. Where a C++ signature does not suit a script, a lambda or small helper adapts it:
 * overloads are spelled out, routes are converted between lists and arrays, and trailing arguments
 * are gathered for callbacks.
 */
#include "bindings/EntityWrap.h"

#include "engine/lua/LuaStub.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/Entity.h"
#include "framework/IState.h"
#include "framework/MovmentComponent.h"

using namespace engine;

namespace {

// ChangeState has two forms, told apart by the argument: a state object takes the first lambda, a
// string with the state's name the second.
const LuaMethodEntry kEntityMethods[] = {
    {"Initialize", LuaMethod<+[](Entity& e) { e.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](Entity& e) { e.UnInitialize(); }>},
    {"Destroy", LuaMethod<+[](Entity& e) { e.Destroy(); }>},
    {"Show", LuaMethod<+[](Entity& e, bool isVisible) { e.Show(isVisible); }>},
    {"Update", LuaMethod<+[](Entity& e) { e.Update(); }>},
    {"ChangeState", LuaMethod<+[](Entity& e, IState& state) { e.ChangeState(state); },
                              +[](Entity& e, const std::string& stateName) { e.ChangeState(stateName); }>},
    {"SetPosition", LuaMethod<+[](Entity& e, Vector3 pos) { e.SetPosition(pos); }>},
    {"New", LuaNew<LuaCtor<Entity>>},
    {"GetClassType", LuaGetClassType},
};
// All five parts can be replaced from a script; the assignments go through Entity's setters.
const LuaFieldEntry kEntityFields[] = {
    {"StateManager", LuaGetter<&Entity::GetStateManager>, LuaSetter<&Entity::SetStateManager>},
    {"AnimationComponent", LuaGetter<&Entity::GetAnimationComponent>, LuaSetter<&Entity::SetAnimationComponent>},
    {"MovmentComponent", LuaGetter<&Entity::GetMovmentComponent>, LuaSetter<&Entity::SetMovmentComponent>},
    {"Sprite", LuaGetter<&Entity::GetSprite>, LuaSetter<&Entity::SetSprite>},
    {"EntityObject", LuaGetter<&Entity::GetEntityObject>, LuaSetter<&Entity::SetEntityObject>},
};

using M = MovmentComponent;

// The route reaches the scripts as an array of vectors (nil without one) and comes back as a new list.
Value Points(M& m)
{
    // No list and an empty list stay distinct: a null pointer gives nil, a list without points
    // gives an empty array.
    if (m.m_listPoints == nullptr) {
        return {};
    }
    Value::Array points;
    for (const Vector3& p : *m.m_listPoints) {
        // Each vector is copied, so editing the returned array leaves the route as it was. To
        // change the route, a script has to assign the whole array back.
        points.emplace_back(p);
    }
    return Value(std::move(points));
}

void SetPoints(M& m, std::vector<Vector3> points)
{
    // A fresh list replaces the old one instead of being written into it, so anything still
    // holding the old shared pointer keeps its points. An empty array yields an empty list, not a
    // null one.
    m.m_listPoints = std::make_shared<M::PointList>(std::move(points));
}

// SetPathRoute takes its points by value and moves them on, so the vector built from the script's
// array is not copied again.
const LuaMethodEntry kMovmentMethods[] = {
    {"SetPathRoute", LuaMethod<+[](M& m, std::vector<Vector3> points) { return m.SetPathRoute(std::move(points)); }>},
    {"SetSpeed", LuaMethod<&M::SetSpeed>},
    {"SetPathOverCallbackCS", LuaMethod<&M::SetPathOverCallbackCS>},
    {"SetPathOverCallback", LuaMethod<&M::SetPathOverCallback>},
    {"SetPosition", LuaMethod<&M::SetPosition>},
    {"Move", LuaMethod<+[](M& m) { m.Move(); }>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// isMoving is a data member that scripts can write directly, without a setter in between;
// NextPosition can only be read.
const LuaFieldEntry kMovmentFields[] = {
    {"m_listPoints", LuaGetter<&Points>, LuaSetter<&SetPoints>},
    {"isMoving", LuaGetter<&M::isMoving>, LuaSetter<&M::isMoving>},
    {"NextPosition", LuaGetter<&M::NextPosition>},
};

using A = AnimationComponent;

// ParamArray collects whatever follows the function: a:SetOnFinishLua(fn, 1, 2) arrives with 1 and
// 2 in args.values. The function and the values are moved on, and the component's returned pointer
// goes back to the script.
A* SetOnFinishLua(A& a, LuaFunction onFinish, ParamArray args)
{
    return a.SetOnFinishLua(std::move(onFinish), std::move(args.values));
}

// Works as SetOnFinishLua does, for the event callback.
A* SetOnEventLua(A& a, LuaFunction onEvent, ParamArray args)
{
    return a.SetOnEventLua(std::move(onEvent), std::move(args.values));
}

// Play has a form with three arguments and one with four; the shorter leaves isSpriteRenderer to
// the component. The Lua variants of finish and event go through the helpers above because of
// their extra arguments, while SetOnIndexChangeLua is bound directly.
const LuaMethodEntry kAnimationMethods[] = {
    {"Play", LuaMethod<+[](A& a, const std::string& directory, const std::string& animString, bool isLoop) {
         return a.Play(directory, animString, isLoop);
     },
                       +[](A& a, const std::string& directory, const std::string& animString, bool isLoop,
                           bool isSpriteRenderer) { return a.Play(directory, animString, isLoop, isSpriteRenderer); }>},
    {"SetSpeed", LuaMethod<&A::SetSpeed>},
    {"SetScroverAnim", LuaMethod<&A::SetScroverAnim>},
    {"SetOnFinish", LuaMethod<&A::SetOnFinish>},
    {"SetOnFinishLua", LuaMethod<&SetOnFinishLua>},
    {"SetOnEvent", LuaMethod<&A::SetOnEvent>},
    {"SetOnEventLua", LuaMethod<&SetOnEventLua>},
    {"SetOnIndexChange", LuaMethod<&A::SetOnIndexChange>},
    {"SetOnIndexChangeLua", LuaMethod<&A::SetOnIndexChangeLua>},
    {"Pause", LuaMethod<&A::Pause>},
    {"Resume", LuaMethod<&A::Resume>},
    {"SetAnimationIndex", LuaMethod<&A::SetAnimationIndex>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Playback state is read-only here; scripts change it through methods such as Play, Pause and
// SetAnimationIndex.
const LuaFieldEntry kAnimationFields[] = {
    {"isPlaying", LuaGetter<&A::isPlaying>},
    {"isPause", LuaGetter<&A::isPause>},
    {"animIndex", LuaGetter<&A::animIndex>},
    {"currentAnimation", LuaGetter<&A::currentAnimation>},
};

} // namespace

void EntityWrap::Register(lua_State* L)
{
    LuaRegister<Entity>(L, "Entity", kEntityMethods, kEntityFields);
}

void MovmentComponentWrap::Register(lua_State* L)
{
    LuaRegister<MovmentComponent, Component>(L, "MovmentComponent", kMovmentMethods, kMovmentFields);
}

void AnimationComponentWrap::Register(lua_State* L)
{
    LuaRegister<AnimationComponent, Component>(L, "AnimationComponent", kAnimationMethods, kAnimationFields);
}
