#pragma once

#include "framework/StateBase.h"

// A man of the battle fleeing the field. Its behaviour comes with the soldiers and the generals; until then its hooks
// do nothing.
class StatesEscape : public StateBase
{
public:
    using StateBase::StateBase;
};
