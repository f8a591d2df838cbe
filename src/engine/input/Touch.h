#pragma once

#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase
{
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

// A finger on the screen this frame. A touch that ended is still listed, as Ended, in the frame it ended.
struct Touch
{
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace engine
