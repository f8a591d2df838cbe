/*
 * Decides once, at construction, whether the entity can be watched.
 */
#include "framework/EntityHandle.h"

#include "framework/Entity.h"

EntityHandle::EntityHandle(Entity* entity) : m_raw(entity)
{
    if (entity != nullptr) {
        m_weak = entity->weak_from_this();
        // An entity that no shared pointer holds yet gives an expired link and stays unwatched for
        // good.
        m_watched = !m_weak.expired();
    }
}
