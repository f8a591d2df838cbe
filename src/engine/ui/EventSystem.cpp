/*
 * Turns the frame's touches or mouse state into calls on UI components. Process lets the keyboard
 * owner go first, updates layouts, drops fingers that ended in an earlier call, then runs
 * ProcessPointer for the touches, or for the mouse when there are none. ProcessPointer raycasts,
 * updates the hover chain and handles press or drag, release and scroll in that order, keeping its
 * state between frames in that pointer's PointerEventData. Pressed, dragged and hovered objects
 * are held there as Refs and checked for null when read, since they may be gone by then.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {

namespace {

// Disabled components and those waiting for destruction do not count, so an object whose only
// handler is switched off is passed over and the search goes on to its parent.
template <class H> bool Takes(const GameObject* go)
{
    for (const auto& c : go->GetComponentList()) {
        if (dynamic_cast<H*>(c.get()) != nullptr && c->IsActiveAndEnabled() && !c->IsDestroyRequested()) {
            return true;
        }
    }
    return false;
}

// The first object from `start` up its parents with an enabled component that takes H.
template <class H> GameObject* FindHandler(GameObject* start)
{
    for (Transform* t = start != nullptr ? start->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
        if (Takes<H>(t->GetGameObject())) {
            return t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every enabled H of the object; a handler that throws is logged and the others still run.
template <class H, class F> void Send(GameObject* go, F&& call)
{
    if (go == nullptr) {
        return;
    }
    // The targets are collected before the first call, so a handler that adds or removes
    // components cannot disturb the walk over the component list. Each one is checked again just
    // before its call, because an earlier handler may have disabled or destroyed it.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->GetComponentList()) {
        if (dynamic_cast<H*>(c.get()) != nullptr) {
            targets.emplace_back(c.get());
        }
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled() || c->IsDestroyRequested()) {
            continue;
        }
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Only the nearest object that takes the event gets it. That object is returned so a press can
// remember it; null means nobody took it.
template <class H, class F> GameObject* SendUp(GameObject* start, F&& call)
{
    GameObject* handler = FindHandler<H>(start);
    Send<H>(handler, call);
    return handler;
}

// Lists the object and its ancestors, deepest first: a label in a button in a panel gives label,
// button, panel. Null gives an empty chain.
std::vector<GameObject*> ChainOf(GameObject* target)
{
    std::vector<GameObject*> chain;
    for (Transform* t = target != nullptr ? target->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
        chain.push_back(t->GetGameObject());
    }
    return chain;
}

} // namespace

// Without a camera the screen position itself is returned as the world position.
Vector3 PointerEventData::WorldPosition(const Camera* camera) const
{
    return camera != nullptr ? camera->ScreenToWorldPoint({position.x, position.y, 0}) : Vector3{position};
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current()
{
    return UISystem::Get().GetEventSystem();
}

std::vector<RaycastResult> EventSystem::RaycastLayers(const std::vector<Canvas*>& layers, Vector2 screen) const
{
    struct Hit
    {
        RaycastResult result;
        size_t layer;
        int depth;
    };
    std::vector<Hit> hits;
    for (size_t li = 0; li < layers.size(); ++li) {
        Canvas* layer = layers[li];
        Camera* camera = layer->GetUICamera();
        if (camera == nullptr) {
            continue;
        }
        Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        Vector2 point{world.x, world.y};
        int depth = 0;
        layer->ForEachGraphic([&](Graphic& g, const ClipRect& clip) {
            // Counts each graphic visited, hit or not, so a larger depth means visited later. The
            // clip test below keeps areas that are cut away from taking the pointer.
            ++depth;
            if (g.IsRaycastTarget() && clip.Contains(point) && g.HitTest(point)) {
                hits.push_back(Hit{RaycastResult{&g, layer, g.GetGameObject(), world}, li, depth});
            }
        });
    }
    // Later layers win, then later graphics: a hit at depth 3 in layer 1 comes before a hit at
    // depth 9 in layer 0, because depth restarts in each layer.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.layer != b.layer ? a.layer > b.layer : a.depth > b.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        out.push_back(h.result);
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const
{
    return RaycastLayers(UISystem::Get().GetLayers(), screen);
}

std::vector<RaycastResult> EventSystem::Raycast(const Canvas* canvas, Vector2 screen) const
{
    std::vector<Canvas*> layers;
    if (canvas != nullptr && canvas->GetTransform() != nullptr) {
        for (Canvas* layer : UISystem::Get().GetLayers()) {
            if (layer->GetTransform() != nullptr && layer->GetTransform()->IsChildOf(canvas->GetTransform())) {
                layers.push_back(layer);
            }
        }
    }
    return RaycastLayers(layers, screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() ? &it->second : nullptr;
}

// The field changes before either event goes out, so both handlers already read the new selection.
// Selecting the current object again sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* selected, PointerEventData* data)
{
    GameObject* old = m_selected.Get();
    if (old == selected) {
        return;
    }
    m_selected = selected;
    Send<IDeselectHandler>(old, [data](IDeselectHandler& h) { h.OnDeselect(data); });
    Send<ISelectHandler>(selected, [data](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::Reset()
{
    m_pointers.clear();
    m_endedFingers.clear();
}

// Compares the new chain with the previous one, so shared ancestors get no event. Moving from
// button A to button B in the same panel sends exit to A and enter to B, and nothing to the panel.
// A null target exits everything.
void EventSystem::UpdateHover(PointerEventData& p, GameObject* target)
{
    std::vector<GameObject*> chain = ChainOf(target);
    // Exits first, deepest first, for objects the pointer has left; then enters, outermost first.
    auto old = p.hovered;
    for (const Ref<GameObject>& ref : old) {
        GameObject* go = ref.Get();
        if (go != nullptr && std::find(chain.begin(), chain.end(), go) == chain.end()) {
            Send<IPointerExitHandler>(go, [&p](IPointerExitHandler& h) { h.OnPointerExit(p); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        bool was = std::any_of(old.begin(), old.end(), [go = *it](const Ref<GameObject>& r) { return r.Get() == go; });
        if (!was) {
            Send<IPointerEnterHandler>(*it, [&p](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        }
    }
    // Stored only after the events, so during them the handlers still find the previous chain and
    // the previous pointerEnter in the data.
    p.hovered.clear();
    for (GameObject* go : chain) {
        p.hovered.emplace_back(go);
    }
    p.pointerEnter = target;
}

void EventSystem::ProcessPointer(PointerEventData& p, Vector2 position, bool down, bool up, Vector2 scroll)
{
    // Must be taken before the position is overwritten, as it is the movement since the last call.
    p.delta = position - p.position;
    p.position = position;
    p.scrollDelta = scroll;
    std::vector<RaycastResult> hits = RaycastAll(position);
    GameObject* target = hits.empty() ? nullptr : hits.front().gameObject;
    p.enterEventCamera = hits.empty() ? nullptr : hits.front().canvas->GetUICamera();
    UpdateHover(p, target);

    if (down) {
        p.pressed = true;
        p.eligibleForClick = true;
        p.dragging = false;
        p.pressPosition = position;
        p.delta = {};
        p.pressEventCamera = p.enterEventCamera;
        // The press belongs to whoever took pointer-down. If nobody did, the nearest click handler
        // is remembered instead, so an object that takes only clicks can still be clicked.
        GameObject* pressed = SendUp<IPointerDownHandler>(target, [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
        if (pressed == nullptr) {
            pressed = FindHandler<IPointerClickHandler>(target);
        }
        p.pointerPress = pressed;
        p.rawPointerPress = target;
        // Chosen once at the press and kept, so the drag stays with this object even when the
        // pointer moves off it.
        p.pointerDrag = FindHandler<IDragHandler>(target);
        // With nothing selectable under the press this passes null, which clears the selection.
        SetSelectedGameObject(FindHandler<ISelectHandler>(target), &p);
    } else if (p.pressed && !up) {
        GameObject* drag = p.pointerDrag.Get();
        // Squared lengths avoid a square root. With a threshold of 10 the limit is 100: a move of
        // (6, 8) gives exactly 100 and is not yet a drag, (7, 8) gives 113 and is.
        if (drag != nullptr && !p.dragging &&
            (position - p.pressPosition).SqrMagnitude() > m_dragThreshold * m_dragThreshold) {
            p.dragging = true;
            Send<IBeginDragHandler>(drag, [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            // The press turns into a drag: the pressed object is let go without a click.
            p.eligibleForClick = false;
            // An object that is both pressed and dragged keeps its press and gets pointer-up at
            // the release. A different one gets it here, and clearing pointerPress stops a second
            // one later.
            if (GameObject* pressed = p.pointerPress.Get(); pressed != nullptr && pressed != drag) {
                Send<IPointerUpHandler>(pressed, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
                p.pointerPress = nullptr;
            }
        }
        // Runs in the frame the drag begins too, so begin-drag is followed by a first drag event.
        // The object is read again because the begin-drag handlers may have destroyed it. A
        // pointer that rests sends nothing.
        if (p.dragging && p.delta.SqrMagnitude() > 0 && (drag = p.pointerDrag.Get()) != nullptr) {
            Send<IDragHandler>(drag, [&p](IDragHandler& h) { h.OnDrag(p); });
        }
    }

    // Not an else of the press above, so a button that goes down and up within one frame is
    // pressed and released here in the same call. The fields are reset after the events, so
    // handlers can still read the press and drag state.
    if (up && p.pressed) {
        GameObject* pressed = p.pointerPress.Get();
        Send<IPointerUpHandler>(pressed, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
        // The click handler is looked up again from what is under the pointer now. Sliding from a
        // button's label to its icon still clicks the button, while releasing over another button
        // does not.
        if (pressed != nullptr && p.eligibleForClick && FindHandler<IPointerClickHandler>(target) == pressed) {
            Send<IPointerClickHandler>(pressed, [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
        }
        if (GameObject* drag = p.pointerDrag.Get(); drag != nullptr && p.dragging) {
            Send<IEndDragHandler>(drag, [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
        }
        p.pressed = false;
        p.eligibleForClick = false;
        p.dragging = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        p.pointerDrag = nullptr;
    }

    if (scroll.SqrMagnitude() > 0) {
        SendUp<IScrollHandler>(target, [&p](IScrollHandler& h) { h.OnScroll(p); });
    }
}

void EventSystem::SetKeyboardOwner(Component* owner)
{
    m_keyboardOwner = owner;
}

void EventSystem::ReleaseKeyboard(const Component* owner)
{
    if (m_keyboardOwner.Get() == owner) {
        m_keyboardOwner = nullptr;
    }
}

void EventSystem::Process()
{
    InputSystem* input = InputSystem::Find();
    if (input == nullptr) {
        return;
    }
    // The owner gets the state before the pointers are processed and can take keys from it. With
    // no owner, or one that is not an IKeyboardOwner, the cast gives null and the step is skipped.
    if (auto* owner = dynamic_cast<IKeyboardOwner*>(m_keyboardOwner.Get())) {
        try {
            owner->OnKeyboard(input->GetState());
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    const InputState& state = input->GetState();
    // Comes before the raycasts, which test against the rectangles of the graphics.
    UISystem::Get().UpdateLayouts();
    // Fingers that ended in the previous call are erased only now, so queries between the two
    // calls still find them.
    for (int finger : m_endedFingers) {
        m_pointers.erase(finger);
    }
    m_endedFingers.clear();

    const auto& touches = state.GetTouches();
    if (!touches.empty()) {
        for (const Touch& touch : touches) {
            bool fresh = !m_pointers.contains(touch.fingerId);
            PointerEventData& p = m_pointers[touch.fingerId];
            // A new pointer starts at its current position; otherwise its first delta would be
            // measured from wherever the default position lies.
            if (fresh) {
                p.pointerId = touch.fingerId;
                p.position = touch.position;
            }
            bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(p, touch.position, touch.phase == TouchPhase::Began, ended, {});
            if (ended) {
                // The lifted finger leaves everything, but still answers what it was over until the next frame.
                Ref<GameObject> over = p.pointerEnter;
                UpdateHover(p, nullptr);
                p.pointerEnter = over;
                m_endedFingers.push_back(touch.fingerId);
            }
        }
        // While touches are reported the mouse is not processed, and its record keeps the state it
        // had.
        return;
    }
    bool fresh = !m_pointers.contains(PointerEventData::kMouse);
    PointerEventData& mouse = m_pointers[PointerEventData::kMouse];
    Vector2 position = state.GetMousePosition();
    if (fresh) {
        mouse.pointerId = PointerEventData::kMouse;
        mouse.position = position;
    }
    ProcessPointer(mouse, position, state.GetMouseButtonDown(0), state.GetMouseButtonUp(0), state.GetScrollDelta());
}

} // namespace engine
