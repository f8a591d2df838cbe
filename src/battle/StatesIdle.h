#pragma once

#include "framework/StateBase.h"

// A man of the battle standing still, waiting for an order or an enemy in reach. Its behaviour comes with the soldiers
// and the generals; until then its hooks do nothing.
class StatesIdle : public StateBase
{
public:
    using StateBase::StateBase;
};
