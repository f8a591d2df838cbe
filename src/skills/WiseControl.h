#pragma once

#include "framework/Singleton.h"

// The strategist-skill controller of a battle.
class WiseControl : public Singleton<WiseControl>
{
public:
    // Set from the left side's strategist for the pending battle; the battle reads it.
    bool IsHouXuanChuZhen = false;

    // Clears the flag, then sets it from the left side's strategist of the pending battle. Without a battle
    // there is no strategist, so the flag stays clear.
    void CheckHouXuanChuZhen();
};
