/*
 * Turns a stream of raw events into per-frame answers. Held buttons, held keys and live touches
 * persist from frame to frame, while the down and up marks, wheel and text last until the next
 * BeginFrame. Apply changes this state one event at a time, so several events in one frame add up,
 * and Press and Release are shared by the real mouse and the finger that acts as button 0.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame()
{
    for (auto& b : m_buttons) {
        b.down = false;
        b.up = false;
    }
    m_scroll = {};
    m_keysDown.clear();
    m_keysUp.clear();
    m_text.clear();
    // Finished touches must go before the loop below, which would otherwise turn them into
    // Stationary ones that never leave.
    std::erase_if(m_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Skips finished touches because a finger id can land again in the frame it lifted, leaving two
// entries with that id. The pointer is good only until m_touches changes size.
Touch* InputState::FindTouch(int finger)
{
    for (auto& t : m_touches) {
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

void InputState::Press(int button, Vector2 position)
{
    // The pointer moves even when the button is out of range or already held; only the button
    // change is refused, so a repeated press gives no second down mark.
    m_mouse = position;
    if (button < 0 || button >= kMouseButtons || m_buttons[button].held) {
        return;
    }
    m_buttons[button].held = true;
    m_buttons[button].down = true;
}

void InputState::Release(int button, Vector2 position)
{
    m_mouse = position;
    if (button < 0 || button >= kMouseButtons || !m_buttons[button].held) {
        return;
    }
    m_buttons[button].held = false;
    // The down mark is left alone: a press and release in one frame read as both down and up, but
    // not held.
    m_buttons[button].up = true;
}

void InputState::Apply(const InputEvent& e)
{
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::MouseDown:
        Press(e.button, e.position);
        break;
    case K::MouseUp:
        Release(e.button, e.position);
        break;
    case K::MouseMove:
        m_mouse = e.position;
        break;
    case K::Wheel:
        m_scroll += e.delta;
        break;
    case K::TouchBegin:
        // A finger that lands again without lifting counts as a move of its existing touch, not as
        // a second touch.
        if (Touch* t = FindTouch(e.button)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            break;
        }
        m_touches.push_back(Touch{e.button, e.position, {}, TouchPhase::Began});
        // Only a landing can claim the mouse role. If fingers 0 and 1 are down and 0 lifts, finger
        // 1 does not take over; the next finger to land does.
        if (m_mouseFinger < 0) {
            m_mouseFinger = e.button;
            Press(0, e.position);
        }
        break;
    case K::TouchMove:
        if (Touch* t = FindTouch(e.button)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that moves in its landing frame still reads Began, so the landing is not
            // missed. Deltas add up: moves from x 100 to 104 to 110 in one frame give 10.
            if (t->phase != TouchPhase::Began) {
                t->phase = TouchPhase::Moved;
            }
            if (e.button == m_mouseFinger) {
                m_mouse = e.position;
            }
        }
        break;
    case K::TouchEnd:
        if (Touch* t = FindTouch(e.button)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            if (e.button == m_mouseFinger) {
                m_mouseFinger = -1;
                Release(0, e.position);
            }
        }
        break;
    case K::KeyDown:
        // The insert succeeds only for a key not yet held, so repeated downs leave no new down
        // mark.
        if (e.key != KeyCode::None && m_keysHeld.insert(e.key).second) {
            m_keysDown.insert(e.key);
        }
        break;
    case K::KeyUp:
        if (m_keysHeld.erase(e.key) > 0) {
            m_keysUp.insert(e.key);
        }
        break;
    case K::Text:
        m_text += e.text;
        break;
    }
}

void InputState::ReleaseAll()
{
    for (int b = 0; b < kMouseButtons; ++b) {
        Release(b, m_mouse);
    }
    for (auto& t : m_touches) {
        // A touch that ended normally this frame keeps Ended; the others become Canceled and are
        // removed by the next BeginFrame.
        if (t.phase != TouchPhase::Ended) {
            t.phase = TouchPhase::Canceled;
        }
    }
    m_mouseFinger = -1;
    for (KeyCode k : m_keysHeld) {
        // Must run before the clear below, which forgets which keys were held.
        m_keysUp.insert(k);
    }
    m_keysHeld.clear();
}

bool InputState::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < kMouseButtons && m_buttons[button].down;
}

bool InputState::GetMouseButton(int button) const
{
    return button >= 0 && button < kMouseButtons && m_buttons[button].held;
}

bool InputState::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < kMouseButtons && m_buttons[button].up;
}

Touch InputState::GetTouch(int index) const
{
    if (index < 0 || index >= GetTouchCount()) {
        return Touch{};
    }
    return m_touches[static_cast<size_t>(index)];
}

bool InputState::AnyKeyDown() const
{
    return !m_keysDown.empty() ||
           std::any_of(std::begin(m_buttons), std::end(m_buttons), [](const Button& b) { return b.down; });
}

bool InputState::AnyKey() const
{
    return !m_keysHeld.empty() ||
           std::any_of(std::begin(m_buttons), std::end(m_buttons), [](const Button& b) { return b.held; });
}

} // namespace engine
