#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/render/Camera.h"
#include "framework/Delegate.h"
#include "framework/Singleton.h"

#include <unordered_map>
#include <variant>
#include <vector>

// Turns pointer, touch and key input into calls of the handlers the game registers: per scene object (click,
// press, toggle, drag begin, dragging, drag end), global listeners (hit, move, zoom) and the escape stack, whose
// top handles the back key. Every handler has a native form and a Lua form; where an object has both, the native
// one runs first. The UI widgets feed their own clicks, presses and toggles into the same per-object handlers, so
// one registration serves a collider in the scene and a widget alike.
//
// Per-object handlers die with their object: a handler whose object is gone is never called, and the frame step
// drops it. Handlers may call back into the manager, and may destroy their own object or others; exceptions they
// throw are not caught here and end the step where they occur.
class InputManager : public Singleton<InputManager>
{
public:
    struct OnClickDelegate : Delegate<void(engine::GameObject*)>
    {
        using Delegate::Delegate;
    };
    // state: true down, false up.
    struct OnPressDelegate : Delegate<void(engine::GameObject*, bool)>
    {
        using Delegate::Delegate;
    };
    struct OnToggleDelegate : Delegate<void(engine::GameObject*, bool)>
    {
        using Delegate::Delegate;
    };
    struct OnDragBeginDelegate : Delegate<void(engine::GameObject*)>
    {
        using Delegate::Delegate;
    };
    // delta: the pointer's movement in scene units.
    struct OnDraggingDelegate : Delegate<void(engine::GameObject*, engine::Vector3)>
    {
        using Delegate::Delegate;
    };
    struct OnDragEndDelegate : Delegate<void(engine::GameObject*)>
    {
        using Delegate::Delegate;
    };
    struct OnMouseHitObjectDelegate : Delegate<void(engine::GameObject*)>
    {
        using Delegate::Delegate;
    };
    // delta: previous minus current scene position, so a camera moved by it follows the finger.
    struct OnMouseMoveDelegate : Delegate<void(engine::Vector3)>
    {
        using Delegate::Delegate;
    };
    // delta: positive while the fingers move together.
    struct OnMouseZoomDelegate : Delegate<void(float)>
    {
        using Delegate::Delegate;
    };
    // The native form of an escape handler.
    using Callback = Delegate<void()>;

    // A wheel notch zooms as far as two fingers parting by this share of the viewport: the wheel is the desktop's
    // pinch, a notch away from the user zooming in.
    static constexpr float kWheelNotchSpread = 0.05f;
    // Beyond this many screen pixels from the press, a press moves (pans or drags) and no longer clicks.
    static constexpr float kMoveThreshold = 5;

    InputManager() = default;

    using Singleton<InputManager>::Initialize;
    // Forgets the dragged and pressed objects and empties every handler map, listener list and the escape stack.
    void Initialize() override;
    // Forgets the dragged and pressed objects and empties the per-object handlers and the hit and move
    // listeners; the zoom listeners and the escape stack stay.
    void UnInitialize() override;

    // Pointer handling runs only while enabled (the escape test always runs). Ends any press first.
    void SetEnable(bool enable);
    // The camera of hit tests and scene positions.
    void SetSceneCamera(engine::Camera* camera);
    // A camera hit-tested before the scene camera.
    void SetCameraUI(engine::Camera* camera);

    // Each replaces the object's handler of its form. A null object logs and stores nothing.
    void AddOnClickEvent(engine::GameObject* go, OnClickDelegate handler);
    void AddOnClickEvent(engine::GameObject* go, engine::LuaFunction handler);
    // Both forms.
    void RemoveClickEvent(engine::GameObject* go);
    // The object's native click handler, then its Lua one.
    void OnClick(engine::GameObject* go);

    void AddOnPressEvent(engine::GameObject* go, OnPressDelegate handler);
    // A null object is ignored without a log.
    void AddOnPressEvent(engine::GameObject* go, engine::LuaFunction handler);
    void RemoveOnPressEvent(engine::GameObject* go);
    // With true: a press begins (the object becomes the pressed one unless one is pressed already, and the one
    // dragged when it takes dragging). With false: the pressed object is told it is up and the press ends; the
    // object argument is not used.
    void OnPress(engine::GameObject* go, bool state);

    void AddOnToggleEvent(engine::GameObject* go, OnToggleDelegate handler);
    void AddOnToggleEvent(engine::GameObject* go, engine::LuaFunction handler);
    void RemoveOnToggleEvent(engine::GameObject* go);
    void OnToggle(engine::GameObject* go, bool state);

    // The three drag handlers of one form; empty ones are skipped when their event comes. A null object is
    // ignored.
    void AddOnDragEvent(engine::GameObject* go, OnDragBeginDelegate onDragBegin, OnDraggingDelegate onDragging,
                        OnDragEndDelegate onDragEnd);
    void AddOnDragEvent(engine::GameObject* go, engine::LuaFunction onDragBegin, engine::LuaFunction onDragging,
                        engine::LuaFunction onDragEnd);
    // All six.
    void RemoveOnDragEvent(engine::GameObject* go);
    // Starts a drag of the object at once, without the threshold, while button 0 is down or held and the object
    // has a drag-begin handler.
    void SetDragBegin(engine::GameObject* go);

    // Listener lists keep registration order and hold each listener once.
    void AddOnMouseHitObjectEvent(OnMouseHitObjectDelegate listener);
    void AddOnMouseHitObjectEventLua(engine::LuaFunction listener);
    void RemoveOnMouseHitObjectEvent(const OnMouseHitObjectDelegate& listener);
    void RemoveOnMouseHitObjectEvent(const engine::LuaFunction& listener);
    void AddOnMouseMoveEvent(OnMouseMoveDelegate listener);
    void AddOnMouseMoveEvent(engine::LuaFunction listener);
    void RemoveOnMouseMoveEvent(const OnMouseMoveDelegate& listener);
    void RemoveOnMouseMoveEvent(const engine::LuaFunction& listener);
    void AddOnMouseZoomEvent(OnMouseZoomDelegate listener);
    void AddOnMouseZoomEvent(engine::LuaFunction listener);
    void RemoveOnMouseZoomEvent(const OnMouseZoomDelegate& listener);
    void RemoveOnMouseZoomEvent(const engine::LuaFunction& listener);

    // A handler already anywhere in the stack keeps its place; an empty one is not pushed.
    void PushOnEscapeEventCS(Callback callback);
    void PushOnEscapeEvent(engine::LuaFunction function);
    void PopOnEscapeEventCS(const Callback& callback);
    void PopOnEscapeEvent(const engine::LuaFunction& function);
    // Calls the top of the stack, which stays there (handlers pop themselves).
    void OnEscapeEvent();

    // Whether the press in progress has moved past the threshold.
    bool IsMouseMove() const { return m_isMouseMove; }
    // Ends any press and drag (drag end and press up, no click); with no press under way, the next press that
    // begins before the end of the next pointer step is swallowed.
    void ResetInput();

    // The per-frame step, late in the frame: the escape test, then (while enabled with a scene camera) the
    // pointer.
    void Update();

    bool IsEnabled() const { return enable; }
    engine::Camera* SceneCamera() const { return m_cameraScene.Get(); }
    engine::Camera* CameraUI() const { return m_cameraUI.Get(); }
    engine::GameObject* PressedObject() const { return m_objPress.Get(); }
    engine::GameObject* DraggedObject() const { return m_objDragging.Get(); }
    size_t EscapeStackSize() const { return m_listOnEscapeCallback.size(); }
    // Objects with at least one per-object handler kept, of any kind or form, the gone ones not yet dropped
    // included.
    size_t HandledObjectCount() const;

private:
    // One object's handler of one kind, in both forms.
    template <class D> struct Handler
    {
        D native;
        engine::LuaFunction lua;
    };
    // Keyed by a weak reference: an entry outlives its object only until the next frame step.
    template <class D> using HandlerMap = std::unordered_map<engine::Ref<engine::GameObject>, Handler<D>>;
    using EscapeEntry = std::variant<Callback, engine::LuaFunction>;

    template <class D> static void SetNative(HandlerMap<D>& map, engine::GameObject* go, D handler);
    template <class D> static void SetLua(HandlerMap<D>& map, engine::GameObject* go, engine::LuaFunction handler);
    template <class D> static void Remove(HandlerMap<D>& map, engine::GameObject* go);
    template <class D> static const Handler<D>* Find(const HandlerMap<D>& map, engine::GameObject* go);
    template <class D> static bool Has(const HandlerMap<D>& map, engine::GameObject* go);
    // The object's handler of that kind, native then Lua, each if present; the Lua one not when the native one
    // destroyed the object at once.
    template <class D, class... A> static void Call(const HandlerMap<D>& map, engine::GameObject* go, A... args);
    // Drops the handlers of objects that are gone.
    void PruneHandlers();

    void EscapeHandle();
    void InputHandle();
    // The pinch, or its start; false when the frame does not have exactly two touches.
    bool PinchHandle();
    // The wheel's zoom, with no finger on the screen.
    void WheelHandle();
    // The object under the pointer: the UI camera's first, then the scene camera's; null for none.
    engine::GameObject* GetMouseHit() const;
    // The pointer on the plane y = 0 along the scene camera's rays (the plain world point when they run along
    // the plane).
    engine::Vector3 GetScenePosition() const;
    void OnMove(engine::Vector3 delta);
    void OnZoom(float delta);
    // Every hit listener, native then Lua, until one destroys the object at once.
    void OnHitObject(const engine::Ref<engine::GameObject>& hit);
    void DragBegin(engine::GameObject* go);
    void DragEnd(engine::GameObject* go);
    void PressHandlers(engine::GameObject* go, bool state);

    bool enable = true;
    engine::Ref<engine::Camera> m_cameraScene;
    engine::Ref<engine::Camera> m_cameraUI;
    float m_midMouseWheelSensitivity = 2;
    float m_multiTouchDistance = 0;
    engine::Vector3 m_mouseDownPosition;
    engine::Vector3 m_posBackup;
    bool m_isMouseMove = false;
    bool m_isMouseDown = false;
    bool m_isCancelInput = false;
    engine::Vector3 m_rayDirection;
    engine::Ref<engine::GameObject> m_objDragging;
    engine::Ref<engine::GameObject> m_objPress;

    HandlerMap<OnClickDelegate> m_dicOnClickDelegate;
    HandlerMap<OnPressDelegate> m_dicOnPressDelegate;
    HandlerMap<OnToggleDelegate> m_dicOnToggleDelegate;
    HandlerMap<OnDragBeginDelegate> m_dicOnDragBeginDelegate;
    HandlerMap<OnDraggingDelegate> m_dicOnDraggingDelegate;
    HandlerMap<OnDragEndDelegate> m_dicOnDragEndDelegate;
    std::vector<OnMouseHitObjectDelegate> m_listOnMouseHitObject;
    std::vector<OnMouseMoveDelegate> m_listOnMouseMove;
    std::vector<OnMouseZoomDelegate> m_listOnMouseZoom;
    std::vector<EscapeEntry> m_listOnEscapeCallback;
    std::vector<engine::LuaFunction> m_listOnMouseHitObjectLua;
    std::vector<engine::LuaFunction> m_listOnMouseMoveLua;
    std::vector<engine::LuaFunction> m_listOnMouseZoomLua;
};
