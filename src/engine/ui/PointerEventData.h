#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Camera;

// One pointer's state as the event system tracks it: the mouse (pointer id -1, its left button) or a finger
// (its finger id). Positions are screen pixels from the lower left.
struct PointerEventData
{
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vector2 position;
    Vector2 delta;                      // since the last frame
    Vector2 pressPosition;              // where the press began
    Vector2 scrollDelta;                // the wheel this frame
    Camera* pressEventCamera = nullptr; // the UI camera of the canvas the press began in
    Camera* enterEventCamera = nullptr; // the UI camera of the canvas under the pointer

    Ref<GameObject> pointerEnter; // the topmost raycast target under the pointer
    Ref<GameObject> pointerPress; // the object that took the press (its click goes there)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag; // the object that takes this press's drag
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
    // The raycast target and its parents, which have had pointer-enter (deepest first).
    std::vector<Ref<GameObject>> hovered;

    // The pointer in the world of a camera (the canvas plane for a UI camera).
    Vector3 WorldPosition(const Camera* camera) const;
};

} // namespace engine
