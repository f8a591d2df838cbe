#pragma once

#include "skills/Magic510.h"

// Fewer, wider thunderbolts: each also strikes the men near the one it falls on.
class Magic511 : public Magic510
{
public:
    Magic511() : Magic510(kWide) {}
};
