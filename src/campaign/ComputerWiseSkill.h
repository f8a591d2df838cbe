#pragma once

#include <string>

// The computer's strategist takes the highest strategist skill his level has unlocked, keeping a higher one
// already set. Called by WorldMapControl SetComputerWiseSkill during the battle set-up.
struct ComputerWiseSkill
{
    // Nothing for an empty name or a general the store lacks.
    static void Apply(const std::string& generalName);
};
