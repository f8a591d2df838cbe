#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace engine {

// This frame's input, as game code reads it. Mouse buttons: 0 left (and the first finger), 1 right, 2 middle.
// Positions are screen pixels with the origin at the lower-left corner: the bottom row is y 0, the top row
// Screen::height() - 1.
class Input
{
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // The wheel this frame; y positive away from the user.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static bool anyKey();
    // Text typed this frame (UTF-8).
    static std::string inputString();

    // The queue of raw input that tests and scripted players feed.
    static InputDriver& Driver();
};

} // namespace engine
