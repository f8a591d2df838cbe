#pragma once

#include "skills/WiseItemBase.h"

// A second life for the own general: the lower his HP at set-up, the likelier (never at full HP, about half the
// time near 0).
class Wise079 : public WiseItemBase
{
public:
    Wise079(int side, int level);
};
