/*
 * Checks the remainder at its sign and overflow edges, and the random draws for their bounds and
 * for repeating under a seed.
 */
#include "framework/UtilityMath.h"
#include "engine/core/Random.h"
#include "framework/UtilityRandom.h"
#include "support/EngineFixture.h"

#include <climits>
#include <vector>

namespace {

TEST(UtilityMathTest, MathModKeepsTheSignOfTheNumber)
{
    struct Case
    {
        int num;
        int mod;
        int result;
    };
    // The result takes the sign of num, whatever the sign of mod. A mod of 0 returns num
    // unchanged, and INT_MIN with -1 must give 0 although the plain % operator overflows there.
    const Case cases[] = {
        {-7, 3, -1}, {7, 3, 1}, {7, -3, 1}, {-7, -3, -1}, {7, 0, 7}, {7, -1, 0}, {INT_MIN, -1, 0}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityMath::MathMod(c.num, c.mod), c.result) << c.num << " mod " << c.mod;
    }
}

using UtilityRandomTest = EngineTest;

TEST_F(UtilityRandomTest, IntegerDrawsExcludeTheUpperBoundAndFloatDrawsIncludeBoth)
{
    for (int i = 0; i < 1000; ++i) {
        int n = UtilityRandom::RandomInt(-2, 3);
        EXPECT_GE(n, -2);
        EXPECT_LT(n, 3);
        float f = UtilityRandom::RandomFloat(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        float unit = UtilityRandom::Random();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
    // An empty range returns its bound, the one case where the upper bound comes out.
    EXPECT_EQ(UtilityRandom::RandomInt(4, 4), 4);
}

TEST_F(UtilityRandomTest, DrawsRepeatUnderTheSameSeed)
{
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) {
            out.push_back(static_cast<float>(UtilityRandom::RandomInt(0, 100)));
            out.push_back(UtilityRandom::Random());
        }
        return out;
    };
    engine::Random::InitState(99);
    std::vector<float> first = draw();
    // Seeding again restarts the sequence, so the same mix of integer and float draws must match
    // exactly.
    engine::Random::InitState(99);
    EXPECT_EQ(draw(), first);
}

} // namespace
