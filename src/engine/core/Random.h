#pragma once

#include <cstdint>

namespace engine {

// A seedable generator with our own uniform draws (xoshiro128**), so a seed gives the same numbers on every
// platform and standard library.
class RandomGenerator
{
public:
    explicit RandomGenerator(uint32_t seed = 0);
    void Seed(uint32_t seed);

    uint32_t NextUInt();
    // [lo, hi) for integers; lo when hi <= lo.
    int Range(int lo, int hi);
    // [lo, hi] for floats, both ends included.
    float Range(float lo, float hi);
    // [0, 1], both ends included.
    float Value();
    // [0, 1), for Lua's math.random().
    double Value01();

private:
    uint32_t m_s[4];
};

// The engine's one global generator; tests seed it with InitState.
class Random
{
public:
    static void InitState(uint32_t seed) { Generator().Seed(seed); }
    static int Range(int lo, int hi) { return Generator().Range(lo, hi); }
    static float Range(float lo, float hi) { return Generator().Range(lo, hi); }
    static float value() { return Generator().Value(); }
    static RandomGenerator& Generator();
};

} // namespace engine
