/*
 * Builds, finds, switches and destroys the objects of a scene tree. Ownership runs downward: a
 * scene or a parent's Transform owns the object, which owns its components. Activity runs downward
 * too, as each object combines its own flag with its parent's result and passes changes on to
 * components and children. Destruction has two phases: hooks run over the intact subtree, then the
 * owner releases it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    Application& app = Application::Get();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    auto transform = std::make_unique<Transform>();
    raw->m_transform = transform.get();
    transform->Attach(raw);
    // The Transform goes in first, and ReplaceTransform counts on finding it at index 0.
    raw->m_components.push_back(std::move(transform));
    if (parent != nullptr) {
        raw->m_transform->m_parent = parent;
        parent->m_children.push_back(std::move(go));
        // A new object starts out marked active, so one created under an inactive parent has to be
        // corrected here.
        raw->RefreshActiveInHierarchy();
    } else {
        app.Scenes().GetActiveScene()->AddRoot(std::move(go));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name)
{
    Application* app = Application::Current();
    if (app == nullptr || name.empty()) {
        return nullptr;
    }
    bool isPath = name.find('/') != std::string_view::npos;
    if (isPath) {
        if (name.front() == '/') {
            name.remove_prefix(1);
        }
        size_t slash = name.find('/');
        std::string_view rootName = name.substr(0, slash);
        // For "a/b/c" the root name is a and the rest is b/c; for "/a" the rest is empty and the
        // root itself is the match. A root whose path fails does not stop the search, as another
        // may share its name.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        for (Scene* scene : app->Scenes().GetLoadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->GetName() != rootName) {
                    continue;
                }
                Transform* t = rest.empty() ? root->GetTransform() : root->GetTransform()->Find(rest);
                if (t != nullptr && t->GetGameObject()->IsActiveInHierarchy()) {
                    return t->GetGameObject();
                }
            }
        }
        return nullptr;
    }
    for (Scene* scene : app->Scenes().GetLoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (GameObject* go : root->GetHierarchy(false)) {
                if (go->GetName() == name) {
                    return go;
                }
            }
        }
    }
    return nullptr;
}

Scene* GameObject::GetScene() const
{
    return m_transform->GetRoot()->GetGameObject()->m_scene;
}

std::vector<GameObject*> GameObject::GetHierarchy(bool includeInactive) const
{
    std::vector<GameObject*> out;
    if (!includeInactive && !m_activeInHierarchy) {
        return out;
    }
    out.push_back(const_cast<GameObject*>(this));
    // The result doubles as the work queue, which gives breadth-first order: a with children b and
    // c, and d under b, comes out as a, b, c, d. Indexing is needed because push_back can move the
    // storage. A skipped inactive child takes its whole branch with it.
    for (size_t i = 0; i < out.size(); ++i) {
        Transform* t = out[i]->m_transform;
        for (auto& child : t->m_children) {
            if (includeInactive || child->m_activeInHierarchy) {
                out.push_back(child.get());
            }
        }
    }
    return out;
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    Transform* parent = m_transform->GetParent();
    bool now = m_activeSelf && (parent == nullptr || parent->GetGameObject()->m_activeInHierarchy);
    if (now == m_activeInHierarchy) {
        return; // unchanged, so the children are unchanged too
    }
    // Stored before the loops because each child reads its parent's value when it refreshes.
    m_activeInHierarchy = now;
    for (size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->RefreshActivation();
    }
    for (size_t i = 0; i < m_transform->m_children.size(); ++i) {
        m_transform->m_children[i]->RefreshActiveInHierarchy();
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component)
{
    if (component == nullptr) {
        return nullptr;
    }
    Component* raw = component.get();
    raw->Attach(this);
    m_components.push_back(std::move(component));
    raw->RefreshActivation();
    return raw;
}

// The new Transform must not be null. Both m_transform and slot 0 refer to it before the old one
// is torn down and freed, so lookups during that teardown find the new one. Pointers to the old
// Transform dangle afterwards.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform)
{
    Transform* old = m_transform;
    Transform* raw = transform.get();
    raw->TakeOver(*old);
    raw->Attach(this);
    m_transform = raw;
    std::unique_ptr<Component> previous = std::move(m_components[0]);
    m_components[0] = std::move(transform);
    static_cast<Transform*>(previous.get())->TearDown();
    previous.reset();
    raw->RefreshActivation();
    return raw;
}

void GameObject::RemoveComponent(Component* component)
{
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != m_components.end()) {
        // Moved out first, so the destructor runs after the list has closed the gap.
        std::unique_ptr<Component> doomed = std::move(*it);
        m_components.erase(it);
    }
}

void GameObject::TearDown()
{
    if (m_tornDown) {
        return;
    }
    // Set before the hooks run, so a nested call on the same object returns at once.
    m_tornDown = true;
    // Children first, then this object's components.
    for (size_t i = 0; i < m_transform->m_children.size(); ++i) {
        m_transform->m_children[i]->TearDown();
    }
    for (size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->TearDown();
    }
    InvalidateHandle();
}

void GameObject::DestroyNow()
{
    if (m_tornDown) {
        return;
    }
    TearDown();
    // The owner deletes the object (and with it the whole subtree).
    if (Transform* parent = m_transform->GetParent()) {
        // Letting go of doomed deletes this object, so no member may be touched after either
        // branch.
        std::unique_ptr<GameObject> doomed = parent->DetachChild(this);
    } else if (m_scene != nullptr) {
        std::unique_ptr<GameObject> doomed = m_scene->DetachRoot(this);
    }
}

void GameObject::MarkDontDestroyOnLoad()
{
    // Works on the root, so marking a child moves its whole tree to the persistent scene.
    GameObject* root = m_transform->GetRoot()->GetGameObject();
    Application* app = Application::Current();
    if (app == nullptr || root->m_scene == nullptr) {
        return;
    }
    Scene* persistent = app->Scenes().GetPersistentScene();
    if (root->m_scene == persistent) {
        return;
    }
    persistent->AddRoot(root->m_scene->DetachRoot(root));
}

} // namespace engine
