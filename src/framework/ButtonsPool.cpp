/*
 * Fills one pool of buttons and one of toggles from UI templates and takes used objects back.
 * Initialize looks up the pool root, then gives each pool a delegate that creates its objects. The
 * give-back calls share one path, which returns the object to its pool and then moves it under the
 * root.
 */
#include "framework/ButtonsPool.h"

#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "framework/ResourcesManager.h"

#include <stdexcept>

void ButtonsPool::Initialize()
{
    // Must come before the Creator calls: each reads the root's transform once and keeps it in its
    // delegate, so a root found later would not reach them.
    m_poolRoot = engine::GameObject::Find(m_poolRootName);
    m_poolButton.Initialize(m_poolButtonSize, kMaxObjects, Creator(ButtonTemplate));
    m_poolToggle.Initialize(m_poolToggleSize, kMaxObjects, Creator(ToggleTemplate));
}

void ButtonsPool::UnInitialize()
{
    m_poolButton.DestroyAll();
    m_poolToggle.DestroyAll();
}

CreateObjectDelegate ButtonsPool::Creator(const char* templatePath) const
{
    engine::GameObject* root = m_poolRoot.Get();
    engine::Ref<engine::Transform> parent = root != nullptr ? root->GetTransform() : nullptr;
    return [path = std::string(templatePath), parent]() -> engine::GameObject* {
        std::shared_ptr<engine::Template> source = ResourcesManager::Instance().Load<engine::Template>(path);
        engine::GameObject* go = source != nullptr ? engine::Instantiate(source, parent.Get()) : nullptr;
        if (go == nullptr) {
            throw std::runtime_error("ButtonsPool: cannot make " + path);
        }
        return go;
    };
}

void ButtonsPool::GiveBackButton(engine::GameObject* go)
{
    GiveBack(m_poolButton, go);
}

void ButtonsPool::GiveBackToggle(engine::GameObject* go)
{
    GiveBack(m_poolToggle, go);
}

void ButtonsPool::GiveBack(ObjectPool& pool, engine::GameObject* go)
{
    if (go == nullptr) {
        return;
    }
    pool.GiveBackObject(go);
    engine::GameObject* root = m_poolRoot.Get();
    go->GetTransform()->SetParent(root != nullptr ? root->GetTransform() : nullptr);
}
