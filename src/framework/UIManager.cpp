/*
 * Keeps a map from template path to view object and creates, shows, hides and destroys views
 * through it. The methods that take a name go through OpenView, which drops entries whose object
 * is gone, so a stale entry leads ShowView to build a new view. Destroying by object or all at
 * once walks the map directly instead.
 */
#include "framework/UIManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/ResourcesManager.h"

namespace {

bool IsLive(const engine::GameObject* go)
{
    // An object already marked for destruction counts as gone even while its reference still
    // yields a pointer, so it is not shown again.
    return go != nullptr && !go->IsDestroyRequested();
}

std::string LastSegment(const std::string& name)
{
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

engine::GameObject* UIManager::UIRoot()
{
    if (!IsLive(m_uiRoot.Get())) {
        m_uiRoot = engine::GameObject::Find(m_uiRootName);
    }
    return m_uiRoot.Get();
}

engine::GameObject* UIManager::OpenView(const std::string& name)
{
    auto it = m_dicUIView.find(name);
    if (it == m_dicUIView.end()) {
        return nullptr;
    }
    if (!IsLive(it->second.Get())) {
        m_dicUIView.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

engine::GameObject* UIManager::ShowView(const std::string& name)
{
    if (engine::GameObject* open = OpenView(name)) {
        open->SetActive(true);
        return open;
    }
    engine::GameObject* view = ResourcesManager::Instance().LoadUIView(name, UIRoot());
    if (view == nullptr) {
        engine::Log::Error("The view is not exist! name = " + name);
        return nullptr;
    }
    view->SetActive(true);
    view->SetName(LastSegment(name));
    // The key is the full path, while the object carries just its last segment; hiding or
    // destroying by name needs the same path that was shown.
    m_dicUIView[name] = view;
    return view;
}

void UIManager::HideView(const std::string& name)
{
    if (engine::GameObject* open = OpenView(name)) {
        open->SetActive(false);
    }
}

void UIManager::DestroyView(const std::string& name)
{
    engine::GameObject* open = OpenView(name);
    if (open == nullptr) {
        return;
    }
    m_dicUIView.erase(name);
    engine::Object::Destroy(open);
    engine::Resources::Get().UnloadUnusedAssets();
}

void UIManager::DestroyView(engine::GameObject* view)
{
    for (auto it = m_dicUIView.begin(); it != m_dicUIView.end(); ++it) {
        // The null test matters because a stale entry also yields null and would otherwise match a
        // null argument.
        if (view != nullptr && it->second.Get() == view) {
            // Erasing invalidates the iterator, so the loop must end here.
            m_dicUIView.erase(it);
            engine::Object::Destroy(view);
            return;
        }
    }
    engine::Log::Error("The view is not exist! name = " + (view != nullptr ? view->GetName() : std::string()));
}

void UIManager::DestroyAllView()
{
    for (auto& [name, view] : m_dicUIView) {
        if (engine::GameObject* go = view.Get()) {
            engine::Object::Destroy(go);
        }
    }
    m_dicUIView.clear();
}

engine::GameObject* UIManager::GetView(const std::string& viewName)
{
    return OpenView(viewName);
}
