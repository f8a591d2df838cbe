/*
 * Keeps objects and their handed-out flags in two vectors that share positions, so an addition or
 * removal must change both. GetObject marks an entry used and activates it; GiveBackObject either
 * frees the entry or destroys the object, depending on the pool's size. Objects are held through
 * references that can become null when something else destroys them, so they are checked before
 * use. A position is valid only until the next removal.
 */
#include "framework/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <algorithm>

void ObjectPool::Initialize(int min, int max, CreateObjectDelegate createObjectFunc)
{
    // The old objects go before the new creator and bounds are stored, so the pool does not mix
    // objects from two creators.
    if (m_initialized) {
        DestroyAll();
    }
    m_listObject.clear();
    m_listState.clear();
    m_createObjectFunc = std::move(createObjectFunc);
    m_minObjCount = min;
    m_maxObjCount = max;
    m_initialized = true;
    for (int i = 0; i < min; ++i) {
        CreateOneObject();
    }
}

CreateObjectDelegate ObjectPool::FromTemplate(std::string templatePath, engine::Transform* parent)
{
    // The parent is held as a reference and looked up at each call, since the creator can outlive
    // it. The path is owned by the closure, and the template is requested again for each object.
    return [path = std::move(templatePath), root = engine::Ref<engine::Transform>(parent)]() -> engine::GameObject* {
        std::shared_ptr<engine::Template> source = engine::Resources::Get().LoadTemplate(path);
        if (source == nullptr) {
            return nullptr;
        }
        return engine::Instantiate(source, root.Get());
    };
}

void ObjectPool::UnInitialize()
{
    DestroyAll();
}

int ObjectPool::CurrentUsedCount() const
{
    return static_cast<int>(std::count(m_listState.begin(), m_listState.end(), true));
}

// Compares addresses in a linear search. Null is refused first because entries whose object is
// gone also read as null and would match it.
int ObjectPool::IndexOf(const engine::GameObject* go) const
{
    if (go == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < m_listObject.size(); ++i) {
        if (m_listObject[i].Get() == go) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The caller must pass a valid position. Later entries move down by one in both vectors.
void ObjectPool::RemoveAt(int position)
{
    m_listObject.erase(m_listObject.begin() + position);
    m_listState.erase(m_listState.begin() + position);
}

int ObjectPool::CreateOneObject()
{
    if (!m_createObjectFunc) {
        engine::Log::Error("The m_createObjectFunc is null");
        return 0;
    }
    engine::GameObject* go = m_createObjectFunc();
    if (go == nullptr) {
        // A creator that made nothing adds nothing to the pool.
        engine::Log::Error("The object is null");
        return -1;
    }
    // Deactivated before it joins the list, so a new object starts in the same state as one given
    // back.
    go->SetActive(false);
    m_listObject.emplace_back(go);
    m_listState.push_back(false);
    return PoolObjectCount() - 1;
}

void ObjectPool::DestroyOneObject(engine::GameObject* go)
{
    if (go == nullptr) {
        engine::Log::Error("The object is null");
        return;
    }
    int position = IndexOf(go);
    if (position < 0) {
        engine::Log::Error("The object is not in the list");
        return;
    }
    // The entry leaves the pool before destruction is requested, so GetObject can no longer pick
    // this object.
    RemoveAt(position);
    engine::Object::Destroy(go);
}

void ObjectPool::DestroyAll()
{
    for (size_t i = m_listObject.size(); i-- > 0;) {
        if (engine::GameObject* go = m_listObject[i].Get()) {
            engine::Object::Destroy(go);
        }
    }
    m_listObject.clear();
    m_listState.clear();
    m_initialized = false;
}

engine::GameObject* ObjectPool::GetObject()
{
    if (m_listObject.empty()) {
        engine::Log::Error("The pool is null;");
        return nullptr;
    }
    // The free positions are gathered first so that the draw is even among them: with flags used,
    // free, used, free the list is 1, 3.
    std::vector<int> free;
    for (size_t i = 0; i < m_listState.size(); ++i) {
        if (!m_listState[i]) {
            free.push_back(static_cast<int>(i));
        }
    }
    int position;
    if (!free.empty()) {
        // The size is passed as the upper bound, so the draw must exclude it; with one free object
        // the only result is 0.
        position = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    } else if (PoolObjectCount() < m_maxObjCount) {
        position = CreateOneObject();
    } else {
        // Every object is out and the pool is full: one of them is handed out again.
        position = engine::Random::Range(0, PoolObjectCount());
    }
    // Catches the -1 that CreateOneObject returns when the creator made nothing.
    if (position < 0 || position >= PoolObjectCount()) {
        return nullptr;
    }
    engine::GameObject* go = m_listObject[static_cast<size_t>(position)].Get();
    if (go == nullptr) {
        return nullptr; // destroyed behind the pool's back
    }
    m_listState[static_cast<size_t>(position)] = true;
    go->SetActive(true);
    return go;
}

void ObjectPool::GiveBackObject(engine::GameObject* go)
{
    // The size counts free and used objects together. With a minimum of 2 and 3 in the pool, the
    // returned object is destroyed; at 2 it is kept for reuse.
    if (PoolObjectCount() > m_minObjCount) {
        DestroyOneObject(go);
        return;
    }
    int position = IndexOf(go);
    // An object that is not pooled is left as it is, still active if it was.
    if (position < 0) {
        return;
    }
    go->SetActive(false);
    m_listState[static_cast<size_t>(position)] = false;
}

void ObjectPool::GiveBackAllObjects()
{
    // Collected first: giving back above the minimum removes objects and shifts the positions.
    std::vector<engine::GameObject*> handedOut;
    for (size_t i = 0; i < m_listObject.size(); ++i) {
        if (m_listState[i]) {
            handedOut.push_back(m_listObject[i].Get());
        }
    }
    // With a minimum of 2 and five objects out, the first three are destroyed and the last two
    // become free. Entries already null are skipped.
    for (engine::GameObject* go : handedOut) {
        if (go != nullptr) {
            GiveBackObject(go);
        }
    }
}
