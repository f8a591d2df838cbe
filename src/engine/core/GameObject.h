#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Transform;
class Scene;

// A scene object: a name, an active flag, a layer, and its components, the first of which is its Transform.
// Root objects are owned by their scene, children by their parent's Transform.
class GameObject : public Object
{
public:
    // Creates an object in the active scene, or under parent when given. The scene or the parent owns it.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Finds an active object by name in the loaded scenes; "a/b/c" names a path from a root object.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const;

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    bool IsHiddenInHierarchy() const { return m_hiddenInHierarchy; }
    void SetHiddenInHierarchy(bool hidden) { m_hiddenInHierarchy = hidden; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& GetComponentList() const { return m_components; }
    // This object and its descendants, parents before children; inactive branches only when asked.
    std::vector<GameObject*> GetHierarchy(bool includeInactive = false) const;

    // Replaces the Transform by a derived kind (a RectTransform), keeping placement and children.
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);

protected:
    void DestroyNow() override;
    void MarkDontDestroyOnLoad() override;

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void RefreshActiveInHierarchy();
    void RemoveComponent(Component* component);
    // Calls the destroy hooks of this object's subtree, deepest first, and takes it out of the frame.
    void TearDown();

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr; // the scene of the root; children follow their root
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_hiddenInHierarchy = false;
    bool m_tornDown = false;
    int m_layer = 0;
};

template <class T>
T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
    } else {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const
{
    for (auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyRequested()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent()
{
    T* c = GetComponent<T>();
    return c != nullptr ? c : AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyRequested()) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    for (GameObject* go : GetHierarchy(includeInactive)) {
        if (T* c = go->GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    for (GameObject* go : GetHierarchy(includeInactive)) {
        for (T* c : go->GetComponents<T>()) {
            out.push_back(c);
        }
    }
    return out;
}

template <class T>
T* Component::GetComponent() const
{
    return m_gameObject != nullptr ? m_gameObject->GetComponent<T>() : nullptr;
}

} // namespace engine

#include "engine/core/Transform.h"
