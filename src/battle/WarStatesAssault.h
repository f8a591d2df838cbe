#pragma once

#include "battle/WarSubState.h"

// The all-out charge of a side, as the scripts use it. It does nothing of its own.
class WarStatesAssault : public WarSubState
{
};
