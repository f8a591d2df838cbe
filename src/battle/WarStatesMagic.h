#pragma once

#include "battle/WarSubState.h"

// A general skill in progress: only the strategist skills step.
class WarStatesMagic : public WarSubState
{
public:
    void Update() override;
};
