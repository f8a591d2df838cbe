#pragma once

#include "framework/EntityHandle.h"
#include "framework/IState.h"

#include <string>

class Entity;

// A state that belongs to a scene entity: the base of the army states and of every man's states in a battle.
// The hooks do nothing and every change is allowed; Name is the name of the object's own class.
class StateBase : public IState
{
public:
    explicit StateBase(Entity* entity) : m_entity(entity) {}

    std::string Name() const override;
    void OnEnter() override {}
    void OnExit() override {}
    void Update() override {}
    bool IfCanChangeToState(IState*) override { return true; }

    Entity* GetEntity() const { return m_entity.Get(); }
    void SetEntity(Entity* entity) { m_entity = EntityHandle(entity); }

private:
    EntityHandle m_entity;
    mutable std::string m_name;
};
