/*
 * Builds an actor in overridable steps and then drives it frame by frame: the state machine steps
 * first and the movement after it, so movement ordered by a state takes effect in the same frame.
 * The object and its components are held as references, not owned pointers, and are tested for
 * null before use; an actor without an object therefore runs its states but has nothing to move.
 */
#include "framework/Entity.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/IState.h"
#include "framework/MovmentComponent.h"

void Entity::Initialize()
{
    // The object has to exist before AddRoleComponents, which quietly adds nothing without one.
    CreateEntityObject();
    InitStatesManager();
    AddRoleComponents();
}

void Entity::UnInitialize()
{
    m_animationComponent.Reset();
    m_movmentComponent.Reset();
    m_sprite.Reset();
}

void Entity::Destroy()
{
    // UnInitialize runs while the object still exists, so an override can use it. A second Destroy
    // finds no object and skips both steps.
    if (engine::GameObject* go = m_entityObject.Get()) {
        UnInitialize();
        engine::Object::Destroy(go);
    }
    m_entityObject.Reset();
}

void Entity::Show(bool isVisible)
{
    // Kept even without an object, since Update goes by this flag and not by the object's active
    // state.
    m_isShow = isVisible;
    if (engine::GameObject* go = m_entityObject.Get()) {
        go->SetActive(isVisible);
    }
}

void Entity::Update()
{
    if (!m_isShow) {
        return;
    }
    if (m_stateManager != nullptr) {
        m_stateManager->Update();
    }
    if (MovmentComponent* movment = m_movmentComponent.Get()) {
        movment->Move();
    }
}

void Entity::ChangeState(const std::string& stateName)
{
    if (m_stateManager != nullptr && m_stateManager->ContainsState(stateName)) {
        m_stateManager->ChangeState(stateName);
        return;
    }
    engine::Log::Error("ChangeState: stateName:" + stateName);
}

void Entity::ChangeState(const IState& state)
{
    // Goes by name alone: the machine enters its own state of that name, not the object passed in.
    ChangeState(state.Name());
}

void Entity::SetPosition(engine::Vector3 pos)
{
    if (MovmentComponent* movment = m_movmentComponent.Get()) {
        movment->SetPosition(pos);
    }
}

void Entity::InitStatesManager()
{
    m_stateManager = std::make_shared<FSMBase>();
    // Passed as an Entity pointer, the exact type FSMBase looks for in the owner.
    m_stateManager->Initialize(this);
}

void Entity::CreateEntityObject()
{
    // A derived entity that keeps this version gets no components either, as AddRoleComponents
    // then returns early.
    m_entityObject.Reset();
}

void Entity::AddRoleComponents()
{
    engine::GameObject* go = m_entityObject.Get();
    if (go == nullptr) {
        return;
    }
    m_animationComponent = go->AddComponent<AnimationComponent>();
    m_movmentComponent = go->AddComponent<MovmentComponent>();
    m_sprite = go->AddComponent<engine::SpriteRenderer>();
}

AnimationComponent* Entity::GetAnimationComponent() const
{
    return m_animationComponent.Get();
}

MovmentComponent* Entity::GetMovmentComponent() const
{
    return m_movmentComponent.Get();
}

engine::SpriteRenderer* Entity::GetSprite() const
{
    return m_sprite.Get();
}

void Entity::SetAnimationComponent(AnimationComponent* component)
{
    m_animationComponent = component;
}

void Entity::SetMovmentComponent(MovmentComponent* component)
{
    m_movmentComponent = component;
}

void Entity::SetSprite(engine::SpriteRenderer* sprite)
{
    m_sprite = sprite;
}
