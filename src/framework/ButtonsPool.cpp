#include "framework/ButtonsPool.h"

#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <stdexcept>

void ButtonsPool::Initialize()
{
    m_poolRoot = engine::GameObject::Find(m_poolRootName);
    m_poolButton.Initialize(m_poolButtonSize, kMaxObjects, [this] { return Create(ButtonTemplate); });
    m_poolToggle.Initialize(m_poolToggleSize, kMaxObjects, [this] { return Create(ToggleTemplate); });
}

void ButtonsPool::UnInitialize()
{
    m_poolButton.DestroyAll();
    m_poolToggle.DestroyAll();
}

engine::GameObject* ButtonsPool::Create(const char* templatePath) const
{
    engine::GameObject* root = m_poolRoot.Get();
    engine::GameObject* go = engine::Instantiate(engine::Resources::Get().LoadTemplate(templatePath),
                                                 root != nullptr ? root->GetTransform() : nullptr);
    if (go == nullptr) {
        throw std::runtime_error(std::string("ButtonsPool: cannot make ") + templatePath);
    }
    return go;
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
