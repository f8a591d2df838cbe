/*
 * Turns mouse, wheel and touch input into calls to one object's handlers and to general listeners.
 * Update drops the handlers of dead objects, handles escape, then lets InputHandle try a pinch or
 * follow one press through down, move and release. m_isMouseDown, m_isMouseMove, m_objPress and
 * m_objDragging carry that press between frames, and OnPress and SetDragBegin let other code set
 * them too. Native handlers run before Lua ones. Since a handler may change the maps, the lists or
 * the scene, calls work on copies and check that the object is still there.
 */
#include "framework/InputManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/lua/Value.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/ClickIsOverUI.h"

#include <algorithm>
#include <unordered_set>

using engine::GameObject;
using engine::Input;
using engine::LuaFunction;
using engine::Value;
using engine::Vector2;
using engine::Vector3;

namespace {

template <class T> void AddUnique(std::vector<T>& list, T item)
{
    // Adding an equal listener again changes nothing: it keeps its first place and is called once
    // per event.
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(std::move(item));
    }
}

template <class T> void RemoveFirst(std::vector<T>& list, const T& item)
{
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) {
        list.erase(it);
    }
}

// By index over the live list: a listener added during the walk is called too. The walk stops once `alive` reads
// false, when a listener has destroyed at once the object that the walk tells about.
template <class Alive, class D, class... A>
void CallNativeList(const Alive& alive, const std::vector<D>& list, A... args)
{
    // `alive` is taken by reference, so it is tested afresh before each call.
    for (size_t i = 0; alive && i < list.size(); ++i) {
        // Copied, because the listener may change the list and so move or free the stored one
        // while it runs.
        D listener = list[i];
        if (listener) {
            listener(args...);
        }
    }
}

template <class Alive, class... A> void CallLuaList(const Alive& alive, const std::vector<LuaFunction>& list, A... args)
{
    for (size_t i = 0; alive && i < list.size(); ++i) {
        LuaFunction listener = list[i];
        if (listener) {
            listener.Call({Value(args)...});
        }
    }
}

// For walks that tell of no object and so have no reason to stop early.
constexpr bool kAlways = true;

Vector3 PointerPosition()
{
    return Input::mousePosition();
}

Vector3 ScreenPoint(Vector2 position)
{
    return {position.x, position.y, 0};
}

} // namespace

template <class D> void InputManager::SetNative(HandlerMap<D>& map, GameObject* go, D handler)
{
    // Makes the entry when missing and leaves its Lua half alone, so an object can have one
    // handler of each kind. Setting a kind again replaces it.
    map[engine::Ref<GameObject>(go)].native = std::move(handler);
}

template <class D> void InputManager::SetLua(HandlerMap<D>& map, GameObject* go, LuaFunction handler)
{
    map[engine::Ref<GameObject>(go)].lua = std::move(handler);
}

template <class D> void InputManager::Remove(HandlerMap<D>& map, GameObject* go)
{
    if (go != nullptr) {
        // The native and the Lua handler go together.
        map.erase(engine::Ref<GameObject>(go));
    }
}

template <class D> const InputManager::Handler<D>* InputManager::Find(const HandlerMap<D>& map, GameObject* go)
{
    if (go == nullptr) {
        return nullptr;
    }
    auto it = map.find(engine::Ref<GameObject>(go));
    // An entry whose object is gone counts as missing, even before PruneHandlers has removed it.
    return it == map.end() || !it->first ? nullptr : &it->second;
}

template <class D> bool InputManager::Has(const HandlerMap<D>& map, GameObject* go)
{
    const Handler<D>* h = Find(map, go);
    // An entry may hold two empty handlers, as the setters store what they are given, so finding
    // one is not enough.
    return h != nullptr && (h->native || h->lua);
}

template <class D, class... A> void InputManager::Call(const HandlerMap<D>& map, GameObject* go, A... args)
{
    const Handler<D>* found = Find(map, go);
    if (found == nullptr) {
        return;
    }
    // Copies: a handler may change the map. The reference tells whether the native handler destroyed the object
    // at once, leaving nothing to hand to the Lua one.
    Handler<D> h = *found;
    const engine::Ref<GameObject> alive(go);
    if (h.native) {
        h.native(go, args...);
    }
    if (h.lua && alive) {
        h.lua.Call({Value(go), Value(args)...});
    }
}

void InputManager::PruneHandlers()
{
    // A destroyed object leaves its entries behind; without this they would pile up in the maps.
    // Listeners and the escape stack belong to no object and are not pruned.
    auto gone = [](const auto& entry) { return !entry.first; };
    std::erase_if(m_dicOnClickDelegate, gone);
    std::erase_if(m_dicOnPressDelegate, gone);
    std::erase_if(m_dicOnToggleDelegate, gone);
    std::erase_if(m_dicOnDragBeginDelegate, gone);
    std::erase_if(m_dicOnDraggingDelegate, gone);
    std::erase_if(m_dicOnDragEndDelegate, gone);
}

size_t InputManager::HandledObjectCount() const
{
    // A set, so that an object with handlers in several maps counts once.
    std::unordered_set<engine::Ref<GameObject>> objects;
    auto collect = [&objects](const auto& map) {
        for (const auto& entry : map) {
            objects.insert(entry.first);
        }
    };
    collect(m_dicOnClickDelegate);
    collect(m_dicOnPressDelegate);
    collect(m_dicOnToggleDelegate);
    collect(m_dicOnDragBeginDelegate);
    collect(m_dicOnDraggingDelegate);
    collect(m_dicOnDragEndDelegate);
    return objects.size();
}

void InputManager::Initialize()
{
    // Dropped without notice: a press or drag under way gets no release or drag-end call here.
    m_objDragging.Reset();
    m_objPress.Reset();
    m_dicOnClickDelegate.clear();
    m_dicOnPressDelegate.clear();
    m_dicOnToggleDelegate.clear();
    m_dicOnDragBeginDelegate.clear();
    m_dicOnDraggingDelegate.clear();
    m_dicOnDragEndDelegate.clear();
    m_listOnMouseHitObject.clear();
    m_listOnMouseMove.clear();
    m_listOnMouseZoom.clear();
    m_listOnEscapeCallback.clear();
    m_listOnMouseHitObjectLua.clear();
    m_listOnMouseMoveLua.clear();
    m_listOnMouseZoomLua.clear();
}

void InputManager::UnInitialize()
{
    m_objDragging.Reset();
    m_objPress.Reset();
    m_dicOnClickDelegate.clear();
    m_dicOnPressDelegate.clear();
    m_dicOnToggleDelegate.clear();
    m_dicOnDragBeginDelegate.clear();
    m_dicOnDraggingDelegate.clear();
    m_dicOnDragEndDelegate.clear();
    m_listOnMouseHitObject.clear();
    m_listOnMouseMove.clear();
    m_listOnMouseHitObjectLua.clear();
    m_listOnMouseMoveLua.clear();
}

void InputManager::SetEnable(bool value)
{
    enable = value;
    // Runs on enabling as well as disabling, so a press held across the switch is ended and not
    // carried over.
    ResetInput();
}

void InputManager::SetSceneCamera(engine::Camera* camera)
{
    m_cameraScene = camera;
    // One ray's direction is kept and used for every pointer position, which fits parallel rays,
    // as under an orthographic camera. A camera turned later has to be set again.
    m_rayDirection = camera != nullptr ? camera->ScreenPointToRay(Vector3()).direction : Vector3();
}

void InputManager::SetCameraUI(engine::Camera* camera)
{
    m_cameraUI = camera;
}

// ----- per-object handlers -----

void InputManager::AddOnClickEvent(GameObject* go, OnClickDelegate handler)
{
    if (go == nullptr) {
        engine::Log::Error("Function:AddOnClickEvent, go == null");
        return;
    }
    SetNative(m_dicOnClickDelegate, go, std::move(handler));
}

void InputManager::AddOnClickEvent(GameObject* go, LuaFunction handler)
{
    if (go == nullptr) {
        engine::Log::Error("Function:AddOnClickEvent, go == null");
        return;
    }
    SetLua(m_dicOnClickDelegate, go, std::move(handler));
}

void InputManager::RemoveClickEvent(GameObject* go)
{
    Remove(m_dicOnClickDelegate, go);
}

void InputManager::OnClick(GameObject* go)
{
    Call(m_dicOnClickDelegate, go);
}

void InputManager::AddOnPressEvent(GameObject* go, OnPressDelegate handler)
{
    if (go == nullptr) {
        engine::Log::Error("Function:AddOnPressEvent, go == null");
        return;
    }
    SetNative(m_dicOnPressDelegate, go, std::move(handler));
}

void InputManager::AddOnPressEvent(GameObject* go, LuaFunction handler)
{
    if (go == nullptr) {
        return;
    }
    SetLua(m_dicOnPressDelegate, go, std::move(handler));
}

void InputManager::RemoveOnPressEvent(GameObject* go)
{
    Remove(m_dicOnPressDelegate, go);
}

void InputManager::PressHandlers(GameObject* go, bool state)
{
    Call(m_dicOnPressDelegate, go, state);
}

void InputManager::OnPress(GameObject* go, bool state)
{
    if (state) {
        m_isMouseDown = true;
        m_mouseDownPosition = PointerPosition();
        // A dragging handler makes the object the candidate for a drag; the drag itself begins
        // once the pointer has moved far enough.
        if (m_objDragging.Get() == nullptr && Has(m_dicOnDraggingDelegate, go)) {
            m_objDragging = go;
        }
        // One object is pressed at a time: another press before the release calls no handler.
        if (m_objPress.Get() == nullptr) {
            m_objPress = go;
            PressHandlers(go, true);
        }
        return;
    }
    // The release goes to the object that took the press, whatever `go` is; the callers in the
    // frame step pass null.
    if (GameObject* pressed = m_objPress.Get()) {
        PressHandlers(pressed, false);
    }
    m_isMouseDown = false;
    m_objPress.Reset();
}

// The message names the press form for toggles too: callers that watch the log rely on it.
void InputManager::AddOnToggleEvent(GameObject* go, OnToggleDelegate handler)
{
    if (go == nullptr) {
        engine::Log::Error("Function:AddOnPressEvent, go == null");
        return;
    }
    SetNative(m_dicOnToggleDelegate, go, std::move(handler));
}

void InputManager::AddOnToggleEvent(GameObject* go, LuaFunction handler)
{
    if (go == nullptr) {
        engine::Log::Error("Function:AddOnPressEvent, go == null");
        return;
    }
    SetLua(m_dicOnToggleDelegate, go, std::move(handler));
}

void InputManager::RemoveOnToggleEvent(GameObject* go)
{
    Remove(m_dicOnToggleDelegate, go);
}

void InputManager::OnToggle(GameObject* go, bool state)
{
    Call(m_dicOnToggleDelegate, go, state);
}

void InputManager::AddOnDragEvent(GameObject* go, OnDragBeginDelegate onDragBegin, OnDraggingDelegate onDragging,
                                  OnDragEndDelegate onDragEnd)
{
    if (go == nullptr) {
        return;
    }
    // All three are set, so an empty handler replaces an earlier one of the same kind.
    SetNative(m_dicOnDragBeginDelegate, go, std::move(onDragBegin));
    SetNative(m_dicOnDraggingDelegate, go, std::move(onDragging));
    SetNative(m_dicOnDragEndDelegate, go, std::move(onDragEnd));
}

void InputManager::AddOnDragEvent(GameObject* go, LuaFunction onDragBegin, LuaFunction onDragging,
                                  LuaFunction onDragEnd)
{
    if (go == nullptr) {
        return;
    }
    SetLua(m_dicOnDragBeginDelegate, go, std::move(onDragBegin));
    SetLua(m_dicOnDraggingDelegate, go, std::move(onDragging));
    SetLua(m_dicOnDragEndDelegate, go, std::move(onDragEnd));
}

void InputManager::RemoveOnDragEvent(GameObject* go)
{
    Remove(m_dicOnDragBeginDelegate, go);
    Remove(m_dicOnDraggingDelegate, go);
    Remove(m_dicOnDragEndDelegate, go);
}

void InputManager::DragBegin(GameObject* go)
{
    Call(m_dicOnDragBeginDelegate, go);
}

void InputManager::DragEnd(GameObject* go)
{
    Call(m_dicOnDragEndDelegate, go);
}

void InputManager::SetDragBegin(GameObject* go)
{
    // Starts a drag at once, without the distance InputHandle asks for. With the button up it is
    // refused, as no release would follow to end the drag.
    if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0)) {
        return;
    }
    // A begin handler is what counts here, whereas OnPress looks for a dragging one.
    if (!Has(m_dicOnDragBeginDelegate, go)) {
        return;
    }
    m_objDragging = go;
    // With both flags set, the next held frame goes straight to the dragging step.
    m_isMouseMove = true;
    m_isMouseDown = true;
    m_mouseDownPosition = PointerPosition();
    // The first dragging step is measured from this point.
    m_posBackup = GetScenePosition();
    DragBegin(go);
}

// ----- listeners -----

void InputManager::AddOnMouseHitObjectEvent(OnMouseHitObjectDelegate listener)
{
    AddUnique(m_listOnMouseHitObject, std::move(listener));
}

void InputManager::AddOnMouseHitObjectEventLua(LuaFunction listener)
{
    AddUnique(m_listOnMouseHitObjectLua, std::move(listener));
}

void InputManager::RemoveOnMouseHitObjectEvent(const OnMouseHitObjectDelegate& listener)
{
    RemoveFirst(m_listOnMouseHitObject, listener);
}

void InputManager::RemoveOnMouseHitObjectEvent(const LuaFunction& listener)
{
    RemoveFirst(m_listOnMouseHitObjectLua, listener);
}

void InputManager::AddOnMouseMoveEvent(OnMouseMoveDelegate listener)
{
    AddUnique(m_listOnMouseMove, std::move(listener));
}

void InputManager::AddOnMouseMoveEvent(LuaFunction listener)
{
    AddUnique(m_listOnMouseMoveLua, std::move(listener));
}

void InputManager::RemoveOnMouseMoveEvent(const OnMouseMoveDelegate& listener)
{
    RemoveFirst(m_listOnMouseMove, listener);
}

void InputManager::RemoveOnMouseMoveEvent(const LuaFunction& listener)
{
    RemoveFirst(m_listOnMouseMoveLua, listener);
}

void InputManager::AddOnMouseZoomEvent(OnMouseZoomDelegate listener)
{
    AddUnique(m_listOnMouseZoom, std::move(listener));
}

void InputManager::AddOnMouseZoomEvent(LuaFunction listener)
{
    AddUnique(m_listOnMouseZoomLua, std::move(listener));
}

void InputManager::RemoveOnMouseZoomEvent(const OnMouseZoomDelegate& listener)
{
    RemoveFirst(m_listOnMouseZoom, listener);
}

void InputManager::RemoveOnMouseZoomEvent(const LuaFunction& listener)
{
    RemoveFirst(m_listOnMouseZoomLua, listener);
}

void InputManager::OnMove(Vector3 delta)
{
    CallNativeList(kAlways, m_listOnMouseMove, delta);
    CallLuaList(kAlways, m_listOnMouseMoveLua, delta);
}

void InputManager::OnZoom(float delta)
{
    CallNativeList(kAlways, m_listOnMouseZoom, delta);
    CallLuaList(kAlways, m_listOnMouseZoomLua, delta);
}

void InputManager::OnHitObject(const engine::Ref<GameObject>& hit)
{
    GameObject* go = hit.Get();
    // The link stops the walk once the object is gone, so no listener gets a dead pointer. If the
    // click handler already destroyed it, no listener is called.
    CallNativeList(hit, m_listOnMouseHitObject, go);
    CallLuaList(hit, m_listOnMouseHitObjectLua, go);
}

// ----- the escape stack -----

void InputManager::PushOnEscapeEventCS(Callback callback)
{
    // An empty callback is refused: on top of the stack it would hide the ones beneath it.
    if (callback) {
        // An entry already on the stack stays at its old depth and does not move to the top.
        AddUnique(m_listOnEscapeCallback, EscapeEntry(std::move(callback)));
    }
}

void InputManager::PushOnEscapeEvent(LuaFunction function)
{
    if (function) {
        AddUnique(m_listOnEscapeCallback, EscapeEntry(std::move(function)));
    }
}

void InputManager::PopOnEscapeEventCS(const Callback& callback)
{
    // Removes the entry wherever it lies, not just from the top.
    RemoveFirst(m_listOnEscapeCallback, EscapeEntry(callback));
}

void InputManager::PopOnEscapeEvent(const LuaFunction& function)
{
    RemoveFirst(m_listOnEscapeCallback, EscapeEntry(function));
}

void InputManager::OnEscapeEvent()
{
    if (m_listOnEscapeCallback.empty()) {
        return;
    }
    // Copied, because the callback may pop itself. Running it does not remove it, so without a pop
    // the next escape calls it again.
    EscapeEntry top = m_listOnEscapeCallback.back();
    if (auto* native = std::get_if<Callback>(&top)) {
        (*native)();
    } else {
        std::get<LuaFunction>(top).Call();
    }
}

// ----- the frame -----

void InputManager::ResetInput()
{
    // With no press under way, the flag makes InputHandle swallow a press that begins in the next
    // frame it works through.
    if (m_isMouseDown) {
        m_isMouseDown = false;
    } else {
        m_isCancelInput = true;
    }
    // The end is sent only for a drag that has begun; before any movement m_objDragging is just a
    // candidate.
    if (m_isMouseMove) {
        if (GameObject* dragging = m_objDragging.Get()) {
            DragEnd(dragging);
        }
    }
    m_objDragging.Reset();
    m_isMouseMove = false;
    if (GameObject* pressed = m_objPress.Get()) {
        PressHandlers(pressed, false);
        m_objPress.Reset();
    }
}

void InputManager::Update()
{
    PruneHandlers();
    // Runs even while input is disabled or no scene camera is set.
    EscapeHandle();
    // PinchHandle uses the scene camera without a test of its own, so it is checked here.
    if (enable && m_cameraScene.Get() != nullptr) {
        InputHandle();
    }
}

void InputManager::EscapeHandle()
{
    bool escape = Input::GetMouseButtonDown(1) || Input::GetKeyDown(engine::KeyCode::Escape);
    // The first or second finger touching down beside another counts as escape, so the frame that
    // starts a pinch calls the escape callback as well.
    if (!escape && Input::touchCount() >= 2) {
        escape = Input::GetTouch(0).phase == engine::TouchPhase::Began ||
                 Input::GetTouch(1).phase == engine::TouchPhase::Began;
    }
    if (escape) {
        OnEscapeEvent();
    }
}

bool InputManager::PinchHandle()
{
    if (Input::touchCount() != 2) {
        return false;
    }
    engine::Touch first = Input::GetTouch(0);
    engine::Touch second = Input::GetTouch(1);
    engine::Camera* camera = m_cameraScene.Get();
    // Measured in the viewport rather than in pixels, so the zoom does not depend on the screen's
    // resolution.
    Vector3 a = camera->ScreenToViewportPoint(ScreenPoint(first.position));
    Vector3 b = camera->ScreenToViewportPoint(ScreenPoint(second.position));
    float distance = (Vector2(a.x, a.y) - Vector2(b.x, b.y)).Magnitude();
    if (first.phase != engine::TouchPhase::Began && second.phase != engine::TouchPhase::Began) {
        // Fingers parting from 0.25 to 0.5 give 0.25 - 0.5 = -0.25, times twice the sensitivity;
        // closing fingers give a positive delta.
        float delta = (m_multiTouchDistance - distance) * m_midMouseWheelSensitivity * 2;
        m_multiTouchDistance = distance;
        OnZoom(delta);
        return true;
    }
    // The pinch's first frame ends the one-finger press and any drag, and stores the distance the
    // next frame compares with. As m_isMouseDown is now false, a finger left down afterwards does
    // not resume the drag.
    OnPress(nullptr, false);
    if (m_isMouseMove) {
        if (GameObject* dragging = m_objDragging.Get()) {
            DragEnd(dragging);
        }
    }
    m_objDragging.Reset();
    m_isMouseMove = false;
    m_multiTouchDistance = distance;
    return true;
}

void InputManager::WheelHandle()
{
    const float notches = Input::mouseScrollDelta().y;
    // With fingers on the screen the zoom is left to the pinch.
    if (notches != 0 && Input::touchCount() == 0) {
        // The pinch's formula with the fingers parting by a share of the viewport per notch.
        OnZoom(-notches * kWheelNotchSpread * m_midMouseWheelSensitivity * 2);
    }
}

void InputManager::InputHandle()
{
    // A pinch takes the whole frame, so its fingers never count as a press.
    if (PinchHandle()) {
        return;
    }
    const int touches = Input::touchCount();
    // Three or more fingers are ignored, and the state of the press stays as it is.
    if (touches > 2) {
        return;
    }
    WheelHandle();
    const bool held = Input::GetMouseButton(0);
    if (Input::GetMouseButtonDown(0)) {
        // Swallows the press that ResetInput marked, once.
        if (m_isCancelInput) {
            m_isCancelInput = false;
            return;
        }
        if (touches >= 1 && ClickIsOverUI::Instance().IsPointerOverUIObject(Input::GetTouch(0).fingerId)) {
            return;
        }
        if (m_isMouseDown) {
            return; // a UI widget's own press came first this frame
        }
        // Set even when nothing is hit, so that dragging over empty ground still reaches the move
        // listeners.
        m_isMouseDown = true;
        m_mouseDownPosition = PointerPosition();
        if (GameObject* hit = GetMouseHit()) {
            OnPress(hit, true);
        }
    } else if (m_isMouseDown && held) {
        if (!m_isMouseMove) {
            // Movement up to the threshold leaves the press a click. Beyond it the start is taken
            // anew from here, so the first step does not jump by the distance already covered.
            if ((PointerPosition() - m_mouseDownPosition).Magnitude() > kMoveThreshold) {
                m_isMouseMove = true;
                m_mouseDownPosition = PointerPosition();
                m_posBackup = GetScenePosition();
                if (GameObject* dragging = m_objDragging.Get()) {
                    DragBegin(dragging);
                }
            }
            return;
        }
        Vector3 position = GetScenePosition();
        // From scene x 2 to 5 a dragged object's handler gets 3, its own step, while the move
        // listeners get -3, the step a camera needs to keep the ground under the pointer.
        if (GameObject* dragging = m_objDragging.Get()) {
            Call(m_dicOnDraggingDelegate, dragging, position - m_posBackup);
        } else {
            OnMove(m_posBackup - position);
        }
        // Read again instead of reusing `position`: a handler may have moved the camera, and with
        // it the scene point under the pointer.
        m_posBackup = GetScenePosition();
    } else if (m_isMouseDown && Input::GetMouseButtonUp(0)) {
        // The release comes before the drag's end or the click. A press that moved ends as a drag
        // and never clicks.
        OnPress(nullptr, false);
        if (m_isMouseMove) {
            if (GameObject* dragging = m_objDragging.Get()) {
                DragEnd(dragging);
            }
        } else if (GameObject* hit = GetMouseHit()) {
            // Taken before the click: a click handler may destroy the object at once.
            const engine::Ref<GameObject> alive(hit);
            OnClick(hit);
            // The listeners hear of the hit whether or not the object has a click handler.
            OnHitObject(alive);
        }
        m_objDragging.Reset();
        m_isMouseMove = false;
    }
    // The release branch clears m_isMouseMove, so an ordinary release takes the first path. The
    // other needs the button up with a drag still marked.
    if (Input::GetMouseButton(0) || !m_isMouseMove) {
        m_isCancelInput = false;
    } else {
        ResetInput(); // a release that was not seen
    }
}

GameObject* InputManager::GetMouseHit() const
{
    const Vector3 pointer = PointerPosition();
    // The UI camera is asked first, so an object it finds hides those of the scene.
    for (engine::Camera* camera : {m_cameraUI.Get(), m_cameraScene.Get()}) {
        if (camera == nullptr) {
            continue;
        }
        Vector3 world = camera->ScreenToWorldPoint(pointer);
        engine::RaycastHit2D hit = engine::Physics2D::Instance().Raycast(Vector2(world.x, world.y));
        if (hit) {
            return hit.collider->GetGameObject();
        }
    }
    return nullptr;
}

Vector3 InputManager::GetScenePosition() const
{
    engine::Camera* camera = m_cameraScene.Get();
    if (camera == nullptr) {
        return {};
    }
    Vector3 w = camera->ScreenToWorldPoint(PointerPosition());
    const Vector3 dir = m_rayDirection;
    // A ray level with the ground never meets it, and the division below would be by zero.
    if (dir.y == 0) {
        return w;
    }
    // Slides the point along the ray to height 0. With w (4, 10, 0) and dir (0, -1, 1), x stays 4
    // and z becomes 0 - 10 * 1 / -1 = 10.
    return {w.x - w.y * dir.x / dir.y, 0, w.z - w.y * dir.z / dir.y};
}
