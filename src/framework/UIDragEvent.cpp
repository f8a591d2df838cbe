/*
 * Turns pointer positions into world-space steps: the begin event stores a start point, and a drag
 * event reports the distance from the stored point and then moves it on. World x of 1, 3 and 6
 * thus gives steps of 2 and 3, not totals.
 */
#include "framework/UIDragEvent.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "framework/InputManager.h"

UIDragEvent* UIDragEvent::Get(engine::GameObject* go)
{
    return go != nullptr ? go->GetOrAddComponent<UIDragEvent>() : nullptr;
}

engine::Vector3 UIDragEvent::WorldPoint(const engine::PointerEventData& data)
{
    // The scene camera the start-up gives the input manager.
    engine::Camera* camera = InputManager::Instance().SceneCamera();
    engine::Vector3 screen{data.position.x, data.position.y, 0};
    return camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
}

void UIDragEvent::OnBeginDrag(engine::PointerEventData& data)
{
    m_mousePoint = WorldPoint(data);
    if (onBeginDrag) {
        onBeginDrag(GetGameObject());
    }
}

void UIDragEvent::OnDrag(engine::PointerEventData& data)
{
    engine::Vector3 point = WorldPoint(data);
    if (onDrag) {
        onDrag(GetGameObject(), point - m_mousePoint);
    }
    // Stored even without a handler, so one set in mid-drag gets no jump from the movement before
    // it.
    m_mousePoint = point;
}

void UIDragEvent::OnEndDrag(engine::PointerEventData&)
{
    if (onDragEnd) {
        onDragEnd(GetGameObject());
    }
}
