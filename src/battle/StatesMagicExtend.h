#pragma once

#include "framework/StateBase.h"

// A man of the battle performing a special kill. Its behaviour comes with the soldiers and the generals; until then its
// hooks do nothing.
class StatesMagicExtend : public StateBase
{
public:
    using StateBase::StateBase;
};
