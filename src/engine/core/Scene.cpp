/*
 * Holds the root objects of a scene and switches between scenes that registered callbacks fill.
 * Objects enter through AddRoot and leave through DetachRoot, which pass ownership as a unique_ptr
 * and keep the object's m_scene in step with it. DestroyAll clears a scene in passes, during which
 * detached roots leave null slots that CompactRoots removes afterwards. LoadScene just records a
 * name and ApplyPendingLoad acts on it, so a load takes two steps; LoadSceneNow runs both.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene()
{
    DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots) {
        if (r) {
            out.push_back(r.get());
        }
    }
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root)
{
    if (!root) {
        return;
    }
    root->m_scene = this;
    m_roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root)
{
    auto from = m_roots.begin() + static_cast<std::ptrdiff_t>(m_firstLive);
    auto it = std::find_if(from, m_roots.end(), [root](auto& r) { return r.get() == root; });
    if (root == nullptr || it == m_roots.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    // During a pass the slot stays behind as null, so the other roots keep their places. With
    // three roots detached in order, the first leaves m_holes and m_firstLive at 1, and the next
    // search starts at slot 1. A root detached out of order leaves a hole that this loop skips
    // once it gets there.
    if (m_clearing) {
        ++m_holes;
        while (m_firstLive < m_roots.size() && !m_roots[m_firstLive]) {
            ++m_firstLive;
        }
    } else {
        m_roots.erase(it);
    }
    owned->m_scene = nullptr;
    return owned;
}

void Scene::CompactRoots()
{
    if (m_holes != 0) {
        std::erase_if(m_roots, [](auto& r) { return !r; });
    }
    m_holes = 0;
    m_firstLive = 0;
}

void Scene::DestroyAll()
{
    // Destroy hooks may create objects; keep going until the scene is empty.
    while (GetRootCount() != 0) {
        // Weak references: a hook may destroy a later root or move it to another scene (kept on load).
        std::vector<Ref<GameObject>> roots;
        roots.reserve(m_roots.size());
        for (GameObject* r : GetRootGameObjects()) {
            roots.emplace_back(r);
        }
        // If a hook gets back into this function, the nested call finds m_clearing already true
        // and leaves the empty slots to the outer call.
        bool outerPass = !std::exchange(m_clearing, true);
        for (const Ref<GameObject>& ref : roots) {
            if (GameObject* r = ref.Get(); r != nullptr && r->GetScene() == this) {
                Object::DestroyImmediate(r);
            }
        }
        if (!outerPass) {
            return;
        }
        m_clearing = false;
        // Must come before the erase below, whose test dereferences each slot.
        CompactRoots();
        // Anything already torn down but still listed (its owner could not be found) is dropped here.
        std::erase_if(m_roots, [](auto& r) { return r->m_tornDown; });
    }
}

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("")), m_persistent(std::make_unique<Scene>("DontDestroyOnLoad"))
{}

SceneManager::~SceneManager()
{
    Shutdown();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    m_builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const
{
    return m_builders.contains(name);
}

std::vector<std::string> SceneManager::SceneNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_builders) {
        names.push_back(entry.first);
    }
    return names;
}

bool SceneManager::LoadScene(const std::string& name)
{
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    m_pending = name;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name)
{
    if (!LoadScene(name)) {
        return false;
    }
    ApplyPendingLoad();
    return true;
}

void SceneManager::ApplyPendingLoad()
{
    if (m_pending.empty()) {
        return;
    }
    // The request is taken out first, so a LoadScene call made by a destroy hook or by the builder
    // is kept for the next ApplyPendingLoad.
    std::string name = std::move(m_pending);
    m_pending.clear();
    if (m_active) {
        m_active->DestroyAll();
    }
    // The new scene is in place before the builder runs, so GetActiveScene then returns the scene
    // being filled.
    m_active = std::make_unique<Scene>(name);
    m_builders[name]();
}

std::vector<Scene*> SceneManager::GetLoadedScenes() const
{
    std::vector<Scene*> out;
    if (m_active) {
        out.push_back(m_active.get());
    }
    if (m_persistent) {
        out.push_back(m_persistent.get());
    }
    return out;
}

// The two scenes stay, emptied, so the destructor can call this again after an explicit shutdown.
void SceneManager::Shutdown()
{
    if (m_active) {
        m_active->DestroyAll();
    }
    if (m_persistent) {
        m_persistent->DestroyAll();
    }
}

} // namespace engine
