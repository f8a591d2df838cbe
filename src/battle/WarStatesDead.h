#pragma once

#include "battle/WarSubState.h"

// A general's fall: the battle runs at half speed until his death is over.
class WarStatesDead : public WarSubState
{
public:
    void OnEnter() override;
};
