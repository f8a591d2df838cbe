/*
 * Keeps component types indexed by name and by C++ type, and creates components from them.
 * Registration funnels through one checked Add, which stores the same shared entry in both maps.
 * Creation by name looks the entry up, then either adds the new component to the object or swaps
 * the object's transform. Names for messages also come from here, with the demangled C++ name as
 * fallback.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceComponents.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace engine {

ComponentType::ComponentType(std::string name, std::type_index type, bool isTransform, Factory factory,
                             FieldList fields)
    : m_name(std::move(name)), m_type(type), m_isTransform(isTransform), m_factory(std::move(factory)),
      m_fields(std::move(fields))
{}

const FieldDescriptor* ComponentType::FindField(std::string_view name) const
{
    for (auto& f : m_fields) {
        if (f->Name() == name) {
            return f.get();
        }
    }
    return nullptr;
}

ComponentRegistry::ComponentRegistry()
{
    // Passes this registry instead of letting the table ask for Global(): the global one is built
    // inside Global()'s static initialiser, which must not be re-entered.
    RegisterResourceComponents(*this);
}

ComponentRegistry& ComponentRegistry::Global()
{
    static ComponentRegistry registry;
    return registry;
}

const ComponentType& ComponentRegistry::Add(std::string typeName, std::type_index type, bool isTransform,
                                            ComponentType::Factory factory, FieldList fields)
{
    if (typeName.empty()) {
        throw std::logic_error("ComponentRegistry: a component type needs a name");
    }
    // Compares each pair of fields once. As a base's fields are put in front of the derived
    // type's, a derived field that reuses a base field's name is refused too.
    for (size_t i = 0; i < fields.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (fields[i]->Name() == fields[j]->Name()) {
                throw std::logic_error("ComponentRegistry: " + typeName + " has two fields named " + fields[i]->Name());
            }
        }
    }
    // The checks come before either map is touched, so a throw leaves the registry as it was.
    if (auto it = m_byName.find(typeName); it != m_byName.end() && it->second->Type() != type) {
        throw std::logic_error("ComponentRegistry: " + typeName + " is already registered for another type");
    }
    auto entry =
        std::make_shared<const ComponentType>(typeName, type, isTransform, std::move(factory), std::move(fields));
    // Registering again swaps in a new entry instead of editing the old one, so anyone still
    // holding the old shared pointer keeps a consistent field list. If one type is registered
    // under two names, both names find it, but lookup by type gives the latest.
    m_byName[typeName] = entry;
    m_byType[type] = entry;
    return *entry;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) const
{
    auto it = m_byName.find(typeName);
    return it == m_byName.end() ? nullptr : it->second;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::type_index type) const
{
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(const Component& component) const
{
    // typeid on the reference gives the object's dynamic type, matched exactly: an unregistered
    // class derived from a registered one yields null.
    return Find(std::type_index(typeid(component)));
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    for (auto& [name, type] : m_byName) {
        names.push_back(name);
    }
    return names;
}

Component* ComponentRegistry::AddComponent(GameObject* gameObject, std::string_view typeName) const
{
    auto type = Find(typeName);
    if (type == nullptr) {
        Log::Error("AddComponent: no component type named \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return AddComponent(gameObject, *type);
}

Component* ComponentRegistry::AddComponent(GameObject* gameObject, const ComponentType& type)
{
    if (gameObject == nullptr) {
        Log::Error("AddComponent: no object to add " + type.Name() + " to");
        return nullptr;
    }
    // The exact type is compared, so an object with a plain Transform still gets it replaced when
    // a derived transform is asked for.
    if (Transform& current = *gameObject->GetTransform();
        type.IsTransform() && std::type_index(typeid(current)) == type.Type()) {
        return &current;
    }
    std::unique_ptr<Component> component = type.Create();
    if (component == nullptr) {
        Log::Error("AddComponent: " + type.Name() + " cannot be created (it is registered as a base)");
        return nullptr;
    }
    if (type.IsTransform()) {
        // Register sets the transform flag from is_base_of, which is what makes this static
        // downcast valid. Ownership passes straight from one unique_ptr to the other.
        return gameObject->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
    }
    return gameObject->AddComponent(std::move(component));
}

Component* AddComponent(GameObject* gameObject, std::string_view typeName)
{
    return ComponentRegistry::Global().AddComponent(gameObject, typeName);
}

std::string ComponentTypeName(const std::type_info& type)
{
    if (auto registered = ComponentRegistry::Global().Find(std::type_index(type))) {
        return registered->Name();
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied into a string before the buffer goes; if demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates with malloc, so free is the match, and it accepts null.
    std::free(demangled);
    return name;
}

} // namespace engine
