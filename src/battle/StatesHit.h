#pragma once

#include "framework/StateBase.h"

// A man of the battle reeling from a hit. Its behaviour comes with the soldiers and the generals; until then its hooks
// do nothing.
class StatesHit : public StateBase
{
public:
    using StateBase::StateBase;
};
