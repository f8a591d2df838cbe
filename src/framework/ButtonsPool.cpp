#include "framework/ButtonsPool.h"

#include "engine/core/Transform.h"

#include <stdexcept>

void ButtonsPool::Initialize()
{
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
    CreateObjectDelegate make =
        ObjectPool::FromTemplate(templatePath, root != nullptr ? root->GetTransform() : nullptr);
    return [make = std::move(make), path = std::string(templatePath)]() -> engine::GameObject* {
        engine::GameObject* go = make();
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
