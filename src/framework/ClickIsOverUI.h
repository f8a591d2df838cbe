#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Canvas;
}

// Tells whether a pointer is over a UI element (an element that takes pointer raycasts).
class ClickIsOverUI
{
public:
    // The one instance, made on first use.
    static ClickIsOverUI& Instance();

    // The UI event system's answer for the pointer (-1 the mouse) or finger with that id, as of this frame's
    // event delivery.
    bool IsPointerOverUIObject(int fingerID) const;
    // Whether a raycast of every canvas at the screen point finds anything.
    bool IsPointerOverUIObject(engine::Vector2 screenPosition) const;
    // The same against one canvas (and the canvases it holds) only.
    bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 screenPosition) const;
};
