/*
 * Forwards draws to engine::Random, where the argument types pick the overload.
 */
#include "framework/UtilityRandom.h"

#include "engine/core/Random.h"

int UtilityRandom::RandomInt(int min, int max)
{
    return engine::Random::Range(min, max);
}

float UtilityRandom::RandomFloat(float min, float max)
{
    return engine::Random::Range(min, max);
}
