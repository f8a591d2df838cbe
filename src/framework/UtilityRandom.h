#pragma once

// The random draws of Utility, from the engine's one generator.
struct UtilityRandom
{
    // From min up to max, max excluded; min when max is not above it.
    static int RandomInt(int min, int max);
    // From min to max, both included.
    static float RandomFloat(float min, float max);
    static float Random() { return RandomFloat(0, 1); }
};
