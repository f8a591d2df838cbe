/*
 * Registers InputManager with Lua, so that scripts can attach handlers to objects, listen to the
 * mouse and push or pop escape handlers. Many event rows carry two overloads, one for a plain Lua
 * function and one for a delegate object, and each forwards to the manager with its own argument
 * type. The escape rows whose names end in CS take any value instead and turn it into a callback
 * through EscapeCallbackOf, which throws for a value of the wrong type.
 */
#include "bindings/InputManagerWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/InputManager.h"

#include <stdexcept>
#include <string>

using namespace engine;

namespace {

using M = InputManager;

// Gives the type name for the error text of EscapeCallbackOf. Nil and Lua functions are dealt with
// there before this is called, so they have no case here.
const char* KindName(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return "boolean";
    // Both number kinds share one word, just as Lua's own type function says "number" for either.
    case Value::Kind::Integer:
    case Value::Kind::Number:
        return "number";
    case Value::Kind::Text:
        return "string";
    case Value::Kind::Table:
        return "table";
    default:
        // A value that carries a bound type is reported under that type's name; without one, the
        // general Lua word is used.
        return value.GetType() != nullptr ? value.GetType()->name : "userdata";
    }
}

// An escape handler from a script: a Lua function becomes a handler of its own; a callback object (as the
// delegate factory makes) is the same handler every time it is passed, so it is found again on a second push or
// a pop; nil is no handler.
M::Callback EscapeCallbackOf(const Value& value)
{
    if (const LuaFunction* function = value.AsFunction()) {
        // Each call builds a new callback, so one Lua function pushed and later popped through the
        // CS rows arrives as two separate callbacks.
        return M::Callback(MakeLuaCallback<engine::Callback<>>(*function));
    }
    if (auto shared = value.AsRecord<engine::Callback<>>()) {
        // The shared pointer itself is handed over and no new callback is wrapped around it, which
        // keeps the handler's identity from one call to the next.
        return M::Callback::Shared(std::move(shared));
    }
    if (value.IsNil()) {
        // Nil is not refused: the push or pop still runs, with an empty callback.
        return {};
    }
    // Thrown while the argument is being prepared, before the manager is called, so a wrong value
    // leaves the escape stack as it was. A table gives "Callback expected, got table".
    throw std::runtime_error(std::string("Callback expected, got ") + KindName(value));
}

// New default-constructs a manager, whereas the shared one is reached through the Instance field.
// Lambdas in the Add rows take their handlers by value and move them on to the manager.
const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](M& m) { m.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](M& m) { m.UnInitialize(); }>},
    {"SetEnable", LuaMethod<&M::SetEnable>},
    {"SetSceneCamera", LuaMethod<&M::SetSceneCamera>},
    {"SetCameraUI", LuaMethod<&M::SetCameraUI>},
    {"AddOnClickEvent",
     LuaMethod<+[](M& m, GameObject* go, LuaFunction f) { m.AddOnClickEvent(go, std::move(f)); },
               +[](M& m, GameObject* go, M::OnClickDelegate d) { m.AddOnClickEvent(go, std::move(d)); }>},
    {"RemoveClickEvent", LuaMethod<&M::RemoveClickEvent>},
    {"OnClick", LuaMethod<&M::OnClick>},
    {"AddOnPressEvent",
     LuaMethod<+[](M& m, GameObject* go, LuaFunction f) { m.AddOnPressEvent(go, std::move(f)); },
               +[](M& m, GameObject* go, M::OnPressDelegate d) { m.AddOnPressEvent(go, std::move(d)); }>},
    {"RemoveOnPressEvent", LuaMethod<&M::RemoveOnPressEvent>},
    {"OnPress", LuaMethod<&M::OnPress>},
    {"AddOnToggleEvent",
     LuaMethod<+[](M& m, GameObject* go, LuaFunction f) { m.AddOnToggleEvent(go, std::move(f)); },
               +[](M& m, GameObject* go, M::OnToggleDelegate d) { m.AddOnToggleEvent(go, std::move(d)); }>},
    {"RemoveOnToggleEvent", LuaMethod<&M::RemoveOnToggleEvent>},
    {"OnToggle", LuaMethod<&M::OnToggle>},
    {"AddOnDragEvent", LuaMethod<+[](M& m, GameObject* go, LuaFunction begin, LuaFunction dragging, LuaFunction end) {
         // One call sets the handlers for all three stages of a drag, in the order begin,
         // dragging, end.
         m.AddOnDragEvent(go, std::move(begin), std::move(dragging), std::move(end));
     },
                                 +[](M& m, GameObject* go, M::OnDragBeginDelegate begin, M::OnDraggingDelegate dragging,
                                     M::OnDragEndDelegate end) {
                                     m.AddOnDragEvent(go, std::move(begin), std::move(dragging), std::move(end));
                                 }>},
    {"RemoveOnDragEvent", LuaMethod<&M::RemoveOnDragEvent>},
    {"SetDragBegin", LuaMethod<&M::SetDragBegin>},
    {"AddOnMouseHitObjectEvent", LuaMethod<&M::AddOnMouseHitObjectEvent>},
    {"AddOnMouseHitObjectEventLua", LuaMethod<&M::AddOnMouseHitObjectEventLua>},
    {"RemoveOnMouseHitObjectEvent",
     LuaMethod<+[](M& m, LuaFunction f) { m.RemoveOnMouseHitObjectEvent(f); },
               +[](M& m, M::OnMouseHitObjectDelegate d) { m.RemoveOnMouseHitObjectEvent(d); }>},
    {"AddOnMouseMoveEvent", LuaMethod<+[](M& m, LuaFunction f) { m.AddOnMouseMoveEvent(std::move(f)); },
                                      +[](M& m, M::OnMouseMoveDelegate d) { m.AddOnMouseMoveEvent(std::move(d)); }>},
    {"RemoveOnMouseMoveEvent", LuaMethod<+[](M& m, LuaFunction f) { m.RemoveOnMouseMoveEvent(f); },
                                         +[](M& m, M::OnMouseMoveDelegate d) { m.RemoveOnMouseMoveEvent(d); }>},
    {"AddOnMouseZoomEvent", LuaMethod<+[](M& m, LuaFunction f) { m.AddOnMouseZoomEvent(std::move(f)); },
                                      +[](M& m, M::OnMouseZoomDelegate d) { m.AddOnMouseZoomEvent(std::move(d)); }>},
    {"RemoveOnMouseZoomEvent", LuaMethod<+[](M& m, LuaFunction f) { m.RemoveOnMouseZoomEvent(f); },
                                         +[](M& m, M::OnMouseZoomDelegate d) { m.RemoveOnMouseZoomEvent(d); }>},
    {"PushOnEscapeEventCS", LuaMethod<+[](M& m, const Value& v) { m.PushOnEscapeEventCS(EscapeCallbackOf(v)); }>},
    {"PushOnEscapeEvent", LuaMethod<&M::PushOnEscapeEvent>},
    {"PopOnEscapeEventCS", LuaMethod<+[](M& m, const Value& v) { m.PopOnEscapeEventCS(EscapeCallbackOf(v)); }>},
    {"PopOnEscapeEvent", LuaMethod<&M::PopOnEscapeEvent>},
    {"OnEscapeEvent", LuaMethod<&M::OnEscapeEvent>},
    {"Update", LuaMethod<&M::Update>},
    {"IsMouseMove", LuaMethod<&M::IsMouseMove>},
    {"ResetInput", LuaMethod<&M::ResetInput>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

// SharedInstance is called on every read, and there is no setter, so scripts cannot replace the
// shared manager through this field.
const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<+[]() { return M::SharedInstance(); }>},
};

} // namespace

void InputManagerWrap::Register(lua_State* L)
{
    LuaRegister<M, Singleton<M>>(L, "InputManager", kMethods, kFields);
}
