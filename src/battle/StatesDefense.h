#pragma once

#include "framework/StateBase.h"

// A man of the battle parrying a blow. Its behaviour comes with the soldiers and the generals; until then its hooks do
// nothing.
class StatesDefense : public StateBase
{
public:
    using StateBase::StateBase;
};
