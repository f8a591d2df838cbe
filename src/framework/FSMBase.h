#pragma once

#include "framework/EntityHandle.h"
#include "framework/StateManager.h"

class Entity;

// The state machine of one scene entity (an army on the map, a man in a battle).
class FSMBase : public StateManager
{
public:
    FSMBase() = default;

    using StateManager::Initialize;
    // The owner is always an entity or none: Entity is set when the owner holds an Entity pointer.
    void Initialize(std::any owner) override;
    // For callers holding a derived entity, which std::any would keep under its own type.
    void Initialize(Entity* owner) { Initialize(std::any(owner)); }

    Entity* GetEntity() const { return m_entity.Get(); }
    void SetEntity(Entity* entity) { m_entity = EntityHandle(entity); }

private:
    EntityHandle m_entity;
};
