#pragma once

#include "skills/WiseItemBase.h"

#include <string>

// Threatens the enemy soldiers into flight (the scripts start it through WarControl): once per side, with a chance
// that grows with the own general's strength; the enemy general loses 10 morale per level.
class Wise020 : public WiseItemBase
{
public:
    Wise020(int side, int level);

    // 20 % plus one point for every 2 of strength, at most 50 %.
    bool CheckIsSuccess(const std::string& generalName);
};
