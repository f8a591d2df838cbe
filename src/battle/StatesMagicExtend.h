#pragma once

#include "framework/StateBase.h"

// A general performing a special kill: the special-kill controller holds him here, doing nothing, until its chain
// ends (a general in this state takes no damage), so every hook is empty.
class StatesMagicExtend : public StateBase
{
public:
    using StateBase::StateBase;
};
