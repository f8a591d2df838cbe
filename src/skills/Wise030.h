#pragma once

#include "skills/WiseItemBase.h"

// The enemy general loses at least half of his men at random, knights first.
class Wise030 : public WiseItemBase
{
public:
    Wise030(int side, int level);
};
