#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/FSMBase.h"

#include <memory>
#include <string>

namespace engine {
class SpriteRenderer;
}
class AnimationComponent;
class MovmentComponent;
class IState;

// The base of the scene's actors (the world map's armies, the battle's men): a scene object with a sprite
// renderer, a frame-script animation and a movement, and a state machine. Its owner steps it every frame; while
// hidden it does nothing. Held by shared holders (scripts make it so), it lends itself to their links.
class Entity : public std::enable_shared_from_this<Entity>
{
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The object, the state machine, then the components.
    virtual void Initialize();
    // Forgets the three components; the state machine and the object stay.
    virtual void UnInitialize();
    // Destroys the object (after UnInitialize) and forgets it.
    virtual void Destroy();
    // Shows or hides the object; a hidden entity's Update does nothing.
    virtual void Show(bool isVisible);
    // While shown: the state machine's step, then the movement's.
    virtual void Update();
    // Changes the machine to the named state; a name it does not hold is logged and changes nothing.
    virtual void ChangeState(const std::string& stateName);
    virtual void ChangeState(const IState& state);
    virtual void SetPosition(engine::Vector3 pos);
    // An FSMBase owned by this entity.
    virtual void InitStatesManager();
    // None here: a derived entity makes its object.
    virtual void CreateEntityObject();
    // Adds the animation, the movement and a sprite renderer to the object, and keeps them.
    virtual void AddRoleComponents();

    bool IsShow() const { return m_isShow; }
    const std::shared_ptr<FSMBase>& GetStateManager() const { return m_stateManager; }
    void SetStateManager(std::shared_ptr<FSMBase> stateManager) { m_stateManager = std::move(stateManager); }
    AnimationComponent* GetAnimationComponent() const;
    void SetAnimationComponent(AnimationComponent* component);
    MovmentComponent* GetMovmentComponent() const;
    void SetMovmentComponent(MovmentComponent* component);
    engine::SpriteRenderer* GetSprite() const;
    void SetSprite(engine::SpriteRenderer* sprite);
    engine::GameObject* GetEntityObject() const { return m_entityObject.Get(); }
    void SetEntityObject(engine::GameObject* go) { m_entityObject = go; }

protected:
    bool m_isShow = true;

private:
    std::shared_ptr<FSMBase> m_stateManager;
    engine::Ref<AnimationComponent> m_animationComponent;
    engine::Ref<MovmentComponent> m_movmentComponent;
    engine::Ref<engine::SpriteRenderer> m_sprite;
    engine::Ref<engine::GameObject> m_entityObject;
};
