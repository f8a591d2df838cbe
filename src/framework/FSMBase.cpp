/*
 * Finds the entity in the owner before handing the owner on.
 */
#include "framework/FSMBase.h"

void FSMBase::Initialize(std::any owner)
{
    Entity* const* entity = std::any_cast<Entity*>(&owner);
    // Read out first, because the owner is moved into the base on the next line.
    m_entity = EntityHandle(entity != nullptr ? *entity : nullptr);
    StateManager::Initialize(std::move(owner));
}
