#pragma once

#include "engine/resources/ComponentField.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A registered component type: the name templates use, how to make one, and its fields.
class ComponentType
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentType(std::string name, std::type_index type, bool isTransform, Factory factory, FieldList fields);

    const std::string& Name() const { return m_name; }
    std::type_index Type() const { return m_type; }
    // A Transform or a derived transform: it replaces the object's transform instead of being added.
    bool IsTransform() const { return m_isTransform; }
    // False for abstract bases, which are registered for the fields their derived types share.
    bool CanCreate() const { return static_cast<bool>(m_factory); }
    std::unique_ptr<Component> Create() const { return m_factory ? m_factory() : nullptr; }
    const FieldList& Fields() const { return m_fields; }
    const FieldDescriptor* FindField(std::string_view name) const;

private:
    std::string m_name;
    std::type_index m_type;
    bool m_isTransform;
    Factory m_factory;
    FieldList m_fields;
};

// The component types that templates, copies and AddComponent-by-name know. Registration is explicit: each source
// folder has one table (RegisterResourceComponents() for the template format's own Transform) that start-up
// calls, since a static registrar in a file nothing references would be dropped by the linker.
//
//     registry.Register<WarSceneView>("WarSceneView", {
//         Field("m_manRoot", &WarSceneView::m_manRoot),          // Ref<GameObject>: "Floor/Men"
//         Field("m_level", &WarSceneView::m_level),              // int: "3"
//         Property("color", &WarSceneView::GetColor, &WarSceneView::SetColor),
//     });
//
// Registering a name again with the same type replaces its fields (tables may run more than once); a name taken by
// another type is a programming error (std::logic_error). The global registry lives as long as the process, so
// components that only tests register carry a prefix of their folder ("resources.Holder").
class ComponentRegistry
{
public:
    // Every registry knows the Transform (RegisterResourceComponents).
    ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The registry templates and copies use unless given another.
    static ComponentRegistry& Global();

    template <class T> const ComponentType& Register(std::string typeName, FieldList fields = {});
    // The base's registered fields come first, then these.
    template <class T, class Base> const ComponentType& Register(std::string typeName, FieldList fields = {});

    std::shared_ptr<const ComponentType> Find(std::string_view typeName) const;
    std::shared_ptr<const ComponentType> Find(std::type_index type) const;
    // The registration of a component's own (most derived) type.
    std::shared_ptr<const ComponentType> Find(const Component& component) const;
    std::vector<std::string> Names() const;

    // Adds a component by its registered type name; a transform type replaces the object's transform (or returns
    // it when it already is of that type). Null with one log line for an unknown or abstract type.
    Component* AddComponent(GameObject* gameObject, std::string_view typeName) const;
    static Component* AddComponent(GameObject* gameObject, const ComponentType& type);

private:
    const ComponentType& Add(std::string typeName, std::type_index type, bool isTransform, ComponentType::Factory,
                             FieldList fields);

    std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>> m_byName;
    std::unordered_map<std::type_index, std::shared_ptr<const ComponentType>> m_byType;
};

// AddComponent by type name on the global registry.
Component* AddComponent(GameObject* gameObject, std::string_view typeName);

template <class T> const ComponentType& ComponentRegistry::Register(std::string typeName, FieldList fields)
{
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    ComponentType::Factory factory;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    return Add(std::move(typeName), std::type_index(typeid(T)), std::is_base_of_v<Transform, T>, std::move(factory),
               std::move(fields));
}

template <class T, class Base> const ComponentType& ComponentRegistry::Register(std::string typeName, FieldList fields)
{
    static_assert(std::is_base_of_v<Base, T>, "the base must be a base of the registered type");
    auto base = Find(std::type_index(typeid(Base)));
    if (base == nullptr) {
        throw std::logic_error("ComponentRegistry: " + typeName + " names an unregistered base");
    }
    FieldList all = base->Fields();
    all.insert(all.end(), fields.begin(), fields.end());
    return Register<T>(std::move(typeName), std::move(all));
}

} // namespace engine
