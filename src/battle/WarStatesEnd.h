#pragma once

#include "battle/WarSubState.h"

// The end of a duel, once its result is known. It does nothing of its own.
class WarStatesEnd : public WarSubState
{
};
