#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

// Makes one new scene object for a pool. A delegate type of its own, so that the scripts' delegate factory tells
// it from every other callback that gives a scene object.
struct CreateObjectDelegate : std::function<engine::GameObject*()>
{
    using std::function<engine::GameObject*()>::function;
};

// A pool of inactive scene objects made by the owner's creator: it hands out free objects at random, makes new
// ones up to its maximum, and shrinks back to its minimum as objects are given back.
class ObjectPool
{
public:
    virtual ~ObjectPool() = default;

    // Empties an initialised pool first, stores the creator and the bounds, and makes `min` objects.
    virtual void Initialize(int min, int max, CreateObjectDelegate createObjectFunc);
    virtual void UnInitialize();
    // Makes one object, inactive and free; returns its position.
    virtual int CreateOneObject();
    virtual void DestroyOneObject(engine::GameObject* go);
    // Destroys every pooled object, last to first, and empties the pool.
    virtual void DestroyAll();
    virtual engine::GameObject* GetObject();
    virtual void GiveBackObject(engine::GameObject* go);
    // Gives back every object handed out at the moment of the call.
    virtual void GiveBackAllObjects();

    int PoolObjectCount() const { return static_cast<int>(m_listObject.size()); }
    int CurrentUsedCount() const;
    bool IsPooled(const engine::GameObject* go) const { return IndexOf(go) >= 0; }
    const std::vector<engine::Ref<engine::GameObject>>& ListObject() const { return m_listObject; }
    const std::vector<bool>& ListState() const { return m_listState; }

    // A creator that builds the template at the resource path (engine Resources) under the parent, or as a root
    // of the active scene without one (or once the parent is gone). A template that does not load makes nothing.
    static CreateObjectDelegate FromTemplate(std::string templatePath, engine::Transform* parent = nullptr);

private:
    int IndexOf(const engine::GameObject* go) const;
    void RemoveAt(int position);

    int m_minObjCount = 0;
    int m_maxObjCount = 0;
    std::vector<engine::Ref<engine::GameObject>> m_listObject;
    std::vector<bool> m_listState; // true while the object at that position is handed out
    CreateObjectDelegate m_createObjectFunc;
    bool m_initialized = false;
};
