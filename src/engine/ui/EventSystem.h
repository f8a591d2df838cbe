#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult
{
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the layer that draws it
    GameObject* gameObject = nullptr;
    Vector3 worldPosition; // the pointer on the canvas plane
};

// Turns the frame's pointer input into UI events, in the input phase, before any component's per-frame step.
// Pointers are the mouse's left button (pointer id -1) while no finger is down, else each finger (its id).
// Each frame a pointer is raycast against every canvas; the topmost raycast target (the canvas drawn last, and
// in it the graphic drawn last) is what it is over. Events (EventInterfaces.h) go to the first object from that
// target up its parents that takes them:
// - press: pointer-down; the pressed object is the one that took it (else the one that takes clicks), and the
//   object that takes drags is remembered; pressing a selectable selects it;
// - release: pointer-up to the pressed object, then a click when the pointer is still over the same clicking
//   object and the press is still eligible; end-drag after a drag;
// - drag threshold: a press becomes a drag once the pointer is more than kDefaultDragThreshold (10) screen
//   pixels from where it went down, and only when something under the press takes drags. Beginning a drag ends
//   the press's eligibility for a click (the pressed button gets its pointer-up and no click);
// - the wheel scrolls the object under the mouse; enter and exit follow the hovered chain.
// Exceptions thrown by handlers are logged and the other handlers still run.
class EventSystem
{
public:
    static constexpr float kDefaultDragThreshold = 10;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The application's event system (made with the UI on first use).
    static EventSystem& current();

    float GetDragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // Raycast targets under a screen point, topmost first: against every canvas, or one canvas and the layers
    // nested in it.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    std::vector<RaycastResult> Raycast(const Canvas* canvas, Vector2 screen) const;
    // Whether the pointer (-1 the mouse, else a finger id) was over a raycast target when events were last
    // delivered; false for a pointer not seen (a finger stays known through the frame it lifts).
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouse) const;
    const PointerEventData* GetPointer(int pointerId) const;

    GameObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* selected, PointerEventData* data = nullptr);

    // The component (an IKeyboardOwner) that sees the keys first, or none. Releasing takes effect only for the
    // owner named, so an owner going away cannot release a newer one.
    void SetKeyboardOwner(Component* owner);
    void ReleaseKeyboard(const Component* owner);
    Component* GetKeyboardOwner() const { return m_keyboardOwner.Get(); }

    // The input phase: reads this frame's input, hands the keys to the keyboard's owner, delivers the events.
    void Process();
    // Forgets every pointer (presses in progress end without events).
    void Reset();

private:
    std::vector<RaycastResult> RaycastLayers(const std::vector<Canvas*>& layers, Vector2 screen) const;
    void ProcessPointer(PointerEventData& p, Vector2 position, bool down, bool up, Vector2 scroll);
    void UpdateHover(PointerEventData& p, GameObject* target);

    std::map<int, PointerEventData> m_pointers;
    std::vector<int> m_endedFingers;
    Ref<GameObject> m_selected;
    Ref<Component> m_keyboardOwner;
    float m_dragThreshold = kDefaultDragThreshold;
};

} // namespace engine
