/*
 * Exposes the engine's object, game object, component and transform classes to Lua. Each class has
 * a table of methods and one of fields, which its Register function hands to LuaRegister together
 * with the base class, so that Transform builds on Component, and Component and GameObject build
 * on Object. Most entries point straight at engine methods; small lambdas adapt those that need a
 * choice of overload or the component search in FindComponent.
 */
#include "bindings/EngineObjectWraps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaStub.h"

using namespace engine;

namespace {

// The first live component of the object, or of its active descendants, that is of the type.
Component* FindComponent(const GameObject& go, const LuaType* type, bool inChildren)
{
    // A type without an instance test cannot be matched, so it counts as not found, like a null
    // type.
    if (type == nullptr || type->isInstance == nullptr) {
        return nullptr;
    }
    auto search = [type](const GameObject& g) -> Component* {
        for (const auto& c : g.GetComponentList()) {
            // Components already marked for destruction are still in the list and have to be
            // skipped. If the first of two matching components is marked, the second one is
            // returned.
            if (!c->IsDestroyRequested() && type->isInstance(c.get())) {
                return c.get();
            }
        }
        return nullptr;
    };
    if (!inChildren) {
        return search(go);
    }
    // The argument false leaves out inactive objects. The first match in hierarchy order ends the
    // search.
    for (GameObject* g : go.GetHierarchy(false)) {
        if (Component* c = search(*g)) {
            return c;
        }
    }
    return nullptr;
}

// Takes a Value and not an object pointer, so that any script value, nil included, can be passed
// in.
bool IsNull(const Value& v)
{
    return v.IsNil();
}

// The cast on Destroy selects the overload that takes only the object; without it the name would
// be ambiguous as a template argument.
const LuaMethodEntry kObjectMethods[] = {
    {"GetInstanceID", LuaMethod<&Object::GetInstanceID>},
    {"Destroy", LuaMethod<static_cast<void (*)(Object*)>(&Object::Destroy)>},
    {"DestroyImmediate", LuaMethod<&Object::DestroyImmediate>},
    {"DontDestroyOnLoad", LuaMethod<&Object::DontDestroyOnLoad>},
    {"IsNull", LuaMethod<&IsNull>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kObjectFields[] = {
    {"name", LuaGetter<&Object::GetName>, LuaSetter<&Object::SetName>},
};

// The unary plus turns a lambda into the plain function pointer that the templates accept. New has
// two forms: without arguments the object is called "New Game Object", with a text it gets that
// name.
const LuaMethodEntry kGameObjectMethods[] = {
    {"SetActive", LuaMethod<&GameObject::SetActive>},
    {"GetComponent", LuaMethod<+[](GameObject& go, const LuaType* type) { return FindComponent(go, type, false); }>},
    {"GetComponentInChildren",
     LuaMethod<+[](GameObject& go, const LuaType* type) { return FindComponent(go, type, true); }>},
    {"Find", LuaMethod<+[](const std::string& name) { return GameObject::Find(name); }>},
    {"New", LuaNew<+[]() { return GameObject::Create("New Game Object"); },
                   +[](const std::string& name) { return GameObject::Create(name); }>},
    {"GetClassType", LuaGetClassType},
};
// The active flags have no setter; scripts change them through SetActive.
const LuaFieldEntry kGameObjectFields[] = {
    {"transform", LuaGetter<&GameObject::GetTransform>},
    {"activeSelf", LuaGetter<&GameObject::IsActiveSelf>},
    {"activeInHierarchy", LuaGetter<&GameObject::IsActiveInHierarchy>},
    {"layer", LuaGetter<&GameObject::GetLayer>, LuaSetter<&GameObject::SetLayer>},
};

// GetComponent searches the object that owns the component and dereferences it unchecked, so the
// component must be attached to one. The entry "__eq" is Lua's hook for ==, which sends
// comparisons of two different userdata through LuaEngineEq.
const LuaMethodEntry kComponentMethods[] = {
    {"GetComponent",
     LuaMethod<+[](Component& c, const LuaType* type) { return FindComponent(*c.GetGameObject(), type, false); }>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
const LuaFieldEntry kComponentFields[] = {
    {"gameObject", LuaGetter<&Component::GetGameObject>},
    {"transform", LuaGetter<&Component::GetTransform>},
    {"enabled", LuaGetter<&Component::IsEnabled>, LuaSetter<&Component::SetEnabled>},
};

// The form without worldPositionStays leaves that choice to Transform::SetParent. Assigning the
// field "parent" makes the same one-argument call, so both ways of writing it behave alike.
const LuaMethodEntry kTransformMethods[] = {
    {"SetParent", LuaMethod<+[](Transform& t, Transform* parent) { t.SetParent(parent); },
                            +[](Transform& t, Transform* parent, bool worldPositionStays) {
                                t.SetParent(parent, worldPositionStays);
                            }>},
    {"GetChild", LuaMethod<&Transform::GetChild>},
    {"Find", LuaMethod<&Transform::Find>},
    {"Translate", LuaMethod<&Transform::Translate>},
    {"SetAsFirstSibling", LuaMethod<&Transform::SetAsFirstSibling>},
    {"SetAsLastSibling", LuaMethod<&Transform::SetAsLastSibling>},
    {"GetSiblingIndex", LuaMethod<&Transform::GetSiblingIndex>},
    {"SetSiblingIndex", LuaMethod<&Transform::SetSiblingIndex>},
    {"IsChildOf", LuaMethod<&Transform::IsChildOf>},
    {"TransformPoint", LuaMethod<&Transform::TransformPoint>},
    {"InverseTransformPoint", LuaMethod<&Transform::InverseTransformPoint>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// lossyScale and childCount can only be read; scale is changed through localScale, and the number
// of children by changing parents.
const LuaFieldEntry kTransformFields[] = {
    {"position", LuaGetter<&Transform::GetPosition>, LuaSetter<&Transform::SetPosition>},
    {"localPosition", LuaGetter<&Transform::GetLocalPosition>, LuaSetter<&Transform::SetLocalPosition>},
    {"eulerAngles", LuaGetter<&Transform::GetEulerAngles>, LuaSetter<&Transform::SetEulerAngles>},
    {"localEulerAngles", LuaGetter<&Transform::GetLocalEulerAngles>, LuaSetter<&Transform::SetLocalEulerAngles>},
    {"localScale", LuaGetter<&Transform::GetLocalScale>, LuaSetter<&Transform::SetLocalScale>},
    {"lossyScale", LuaGetter<&Transform::GetLossyScale>},
    {"parent", LuaGetter<&Transform::GetParent>,
     LuaSetter<+[](Transform& t, Transform* parent) { t.SetParent(parent); }>},
    {"childCount", LuaGetter<&Transform::GetChildCount>},
};

} // namespace

void ObjectWrap::Register(lua_State* L)
{
    LuaRegister<Object>(L, "Object", kObjectMethods, kObjectFields);
}

void GameObjectWrap::Register(lua_State* L)
{
    LuaRegister<GameObject, Object>(L, "GameObject", kGameObjectMethods, kGameObjectFields);
}

void ComponentWrap::Register(lua_State* L)
{
    LuaRegister<Component, Object>(L, "Component", kComponentMethods, kComponentFields);
}

// Component as the base gives transforms the component members, such as gameObject, and through it
// those of Object, such as name.
void TransformWrap::Register(lua_State* L)
{
    LuaRegister<Transform, Component>(L, "Transform", kTransformMethods, kTransformFields);
}
