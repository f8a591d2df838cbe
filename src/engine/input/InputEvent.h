#pragma once

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

// One raw input event, as the window delivers it or a test queues it. Positions are screen pixels from the
// lower-left corner.
struct InputEvent
{
    enum class Kind
    {
        MouseDown,  // button, position
        MouseUp,    // button, position
        MouseMove,  // position
        Wheel,      // delta (y positive: away from the user)
        TouchBegin, // finger, position
        TouchMove,  // finger, position
        TouchEnd,   // finger, position
        KeyDown,    // key
        KeyUp,      // key
        Text,       // text (UTF-8)
    };

    Kind kind = Kind::MouseMove;
    int button = 0; // the mouse button, or the finger id of a touch
    Vector2 position;
    Vector2 delta;
    KeyCode key = KeyCode::None;
    std::string text;
    // A tap aimed at an object by its path: the driver finds the object again as the tap is delivered.
    std::string target;

    static InputEvent MouseDown(int button, Vector2 position) { return {Kind::MouseDown, button, position}; }
    static InputEvent MouseUp(int button, Vector2 position) { return {Kind::MouseUp, button, position}; }
    static InputEvent MouseMove(Vector2 position) { return {Kind::MouseMove, 0, position}; }
    static InputEvent Wheel(Vector2 delta) { return {Kind::Wheel, 0, {}, delta}; }
    static InputEvent TouchBegin(int finger, Vector2 position) { return {Kind::TouchBegin, finger, position}; }
    static InputEvent TouchMove(int finger, Vector2 position) { return {Kind::TouchMove, finger, position}; }
    static InputEvent TouchEnd(int finger, Vector2 position) { return {Kind::TouchEnd, finger, position}; }
    static InputEvent KeyDown(KeyCode key) { return {Kind::KeyDown, 0, {}, {}, key}; }
    static InputEvent KeyUp(KeyCode key) { return {Kind::KeyUp, 0, {}, {}, key}; }
    static InputEvent Text(std::string text) { return {Kind::Text, 0, {}, {}, KeyCode::None, std::move(text)}; }
};

} // namespace engine
