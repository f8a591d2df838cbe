#pragma once

#include <memory>

class Entity;

// A link to an entity that never owns it: the entity owns its state machine and, through it, its states. An
// entity kept by shared holders (one a script made) is watched, so the link reads null once the entity is gone;
// any other entity outlives what links to it by the ownership above.
class EntityHandle
{
public:
    EntityHandle() = default;
    explicit EntityHandle(Entity* entity);

    Entity* Get() const { return m_watched && m_weak.expired() ? nullptr : m_raw; }

private:
    Entity* m_raw = nullptr;
    std::weak_ptr<Entity> m_weak;
    bool m_watched = false;
};
