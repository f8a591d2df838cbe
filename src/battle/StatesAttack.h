#pragma once

#include "framework/StateBase.h"

// A man of the battle striking. Its behaviour comes with the soldiers and the generals; until then its hooks do
// nothing.
class StatesAttack : public StateBase
{
public:
    using StateBase::StateBase;
};
