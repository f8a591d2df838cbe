#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// What the input looks like this frame: it starts every frame with BeginFrame and takes that frame's raw
// events in order. The first finger down also acts as mouse button 0 until it lifts.
class InputState
{
public:
    static constexpr int kMouseButtons = 3; // 0 left, 1 right, 2 middle

    // Forgets what happened last frame: went-down and went-up flags, the wheel, typed text and ended touches;
    // the other touches become stationary.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Releases everything held (the window lost focus), reporting the releases this frame.
    void ReleaseAll();

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 GetMousePosition() const { return m_mouse; }
    Vector2 GetScrollDelta() const { return m_scroll; }

    int GetTouchCount() const { return static_cast<int>(m_touches.size()); }
    // The touch at index (in order of landing); a Canceled touch with finger id -1 outside the range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& GetTouches() const { return m_touches; }

    bool GetKeyDown(KeyCode key) const { return m_keysDown.contains(key); }
    bool GetKey(KeyCode key) const { return m_keysHeld.contains(key); }
    bool GetKeyUp(KeyCode key) const { return m_keysUp.contains(key); }
    // Takes this frame's press of the key: GetKeyDown reads false for it until the key goes down again.
    void UseKey(KeyCode key) { m_keysDown.erase(key); }
    bool AnyKeyDown() const;
    bool AnyKey() const;
    const std::string& GetInputString() const { return m_text; }

private:
    struct Button
    {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    void Press(int button, Vector2 position);
    void Release(int button, Vector2 position);
    Touch* FindTouch(int finger);

    Button m_buttons[kMouseButtons];
    Vector2 m_mouse;
    Vector2 m_scroll;
    std::vector<Touch> m_touches;
    int m_mouseFinger = -1;
    std::set<KeyCode> m_keysHeld;
    std::set<KeyCode> m_keysDown;
    std::set<KeyCode> m_keysUp;
    std::string m_text;
};

} // namespace engine
