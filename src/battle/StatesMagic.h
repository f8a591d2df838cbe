#pragma once

#include "framework/StateBase.h"

// A man of the battle casting a general skill. Its behaviour comes with the soldiers and the generals; until then its
// hooks do nothing.
class StatesMagic : public StateBase
{
public:
    using StateBase::StateBase;
};
