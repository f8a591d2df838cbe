#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventTrigger.h"

#include <functional>

// A UI element's drag listener: the UI system's begin-drag, drag and end-drag events of its object, with the
// pointer's movement in the world of the scene camera.
class UIDragEvent : public engine::EventTrigger
{
public:
    using OnDragging = std::function<void(engine::GameObject*, engine::Vector3 delta)>;
    using OnDragBegin = std::function<void(engine::GameObject*)>;
    using OnDragEnd = std::function<void(engine::GameObject*)>;

    OnDragging onDrag;
    OnDragBegin onBeginDrag;
    OnDragEnd onDragEnd;
    // The pointer's world point at the last event.
    engine::Vector3 m_mousePoint;

    // The object's listener, added when it has none.
    static UIDragEvent* Get(engine::GameObject* go);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    static engine::Vector3 WorldPoint(const engine::PointerEventData& data);
};
