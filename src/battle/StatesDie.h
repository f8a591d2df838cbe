#pragma once

#include "framework/StateBase.h"

// A man of the battle falling. Its behaviour comes with the soldiers and the generals; until then its hooks do
// nothing.
class StatesDie : public StateBase
{
public:
    using StateBase::StateBase;
};
