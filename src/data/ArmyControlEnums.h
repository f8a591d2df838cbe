#pragma once

#include <cstdint>

// The army enumerations. The map's army entity derives from this, so they read as its own nested types; the army
// record stores them as 32-bit integers.
struct ArmyControlEnums
{
    enum class State : int32_t
    {
        Standby = 0,
        Running = 1,
        Victory = 2,
        Escape = 3,
        // Gone: the world map drops such armies from the store at the end of its frame.
        Destroy = 4,
    };

    // Facing on the map.
    enum class Direction : int32_t
    {
        LeftUp = 0,
        LeftMid = 1,
        LeftDown = 2,
        RightDown = 3,
        RightMid = 4,
        RightUp = 5,
    };
};
