#pragma once

#include "battle/WarSubState.h"

// The opening of a duel, as the scripts use it. It does nothing of its own.
class WarStatesBeginning : public WarSubState
{
};
