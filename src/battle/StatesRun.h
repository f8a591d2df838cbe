#pragma once

#include "framework/StateBase.h"

// A man of the battle advancing on his target. Its behaviour comes with the soldiers and the generals; until then its
// hooks do nothing.
class StatesRun : public StateBase
{
public:
    using StateBase::StateBase;
};
