/*
 * Produces repeatable pseudo-random numbers from a 32-bit seed. Every draw goes through NextUInt
 * and advances the same four-word state, so results depend on the seed and on the order and kind
 * of earlier calls.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint32_t Rotl(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

RandomGenerator::RandomGenerator(uint32_t seed)
{
    Seed(seed);
}

void RandomGenerator::Seed(uint32_t seed)
{
    // Two mixing steps fill all four words. The first output is nonzero for any 32-bit seed, which
    // avoids the all-zero state that would make NextUInt return 0 forever.
    uint64_t state = seed;
    uint64_t a = SplitMix(state);
    uint64_t b = SplitMix(state);
    m_s[0] = static_cast<uint32_t>(a);
    m_s[1] = static_cast<uint32_t>(a >> 32);
    m_s[2] = static_cast<uint32_t>(b);
    m_s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomGenerator::NextUInt()
{
    uint32_t result = Rotl(m_s[1] * 5, 7) * 9;
    uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 11);
    return result;
}

int RandomGenerator::Range(int lo, int hi)
{
    if (hi <= lo) {
        return lo;
    }
    // Widening first keeps hi - lo from overflowing int. For a span of 3, 2^32 leaves remainder 1,
    // so the limit is 4294967295 and only that one draw is retried.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t x;
    do {
        x = NextUInt();
    } while (x >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

float RandomGenerator::Value()
{
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float lo, float hi)
{
    return lo + (hi - lo) * Value();
}

double RandomGenerator::Value01()
{
    uint64_t x = (uint64_t{NextUInt()} << 21) ^ (NextUInt() >> 11);
    return static_cast<double>(x & ((uint64_t{1} << 53) - 1)) / static_cast<double>(uint64_t{1} << 53);
}

RandomGenerator& Random::Generator()
{
    static RandomGenerator generator(0);
    return generator;
}

} // namespace engine
