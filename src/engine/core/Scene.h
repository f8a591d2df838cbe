#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects, in creation order.
class Scene
{
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    int GetRootCount() const { return static_cast<int>(m_roots.size() - m_holes); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    // Destroys every root now, calling their destroy hooks.
    void DestroyAll();
    // Drops the empty slots a clearing pass leaves, so the list can be indexed again.
    void CompactRoots();

    std::string m_name;
    // While the scene is being cleared, detached roots leave empty slots (never before m_firstLive's slot is
    // anything live), so clearing costs one step per root instead of shifting the rest of the list each time.
    std::vector<std::unique_ptr<GameObject>> m_roots;
    size_t m_holes = 0;
    size_t m_firstLive = 0;
    bool m_clearing = false;
};

// Scenes are registered by name as builders. A load asked for during a frame takes effect at the end of that
// frame: the loaded scene's objects go, except those marked to survive loads, and the builder makes the new ones.
class SceneManager
{
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;
    // The registered names, sorted.
    std::vector<std::string> SceneNames() const;
    // Deferred to the end of the frame; the last request of a frame wins. False for an unknown name.
    bool LoadScene(const std::string& name);
    // Replaces the active scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    bool HasPendingLoad() const { return !m_pending.empty(); }
    void ApplyPendingLoad();

    Scene* GetActiveScene() const { return m_active.get(); }
    // The scene of objects that survive loads.
    Scene* GetPersistentScene() const { return m_persistent.get(); }
    // The active scene, then the persistent one.
    std::vector<Scene*> GetLoadedScenes() const;

    // Destroys every object of every scene (the application's shutdown).
    void Shutdown();

private:
    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::string m_pending;
};

} // namespace engine
