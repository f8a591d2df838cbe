#pragma once

#include "skills/WiseItemBase.h"

// The dissolving test: whichever strategist of the duel holds skill 24 tries to dissolve the other side's
// strategist skills, at 80 % when he is at least as clever as the other strategist and 50 % otherwise. The side
// and level the item is made with do not enter the test.
class Wise024 : public WiseItemBase
{
public:
    Wise024(int side, int level);
};
