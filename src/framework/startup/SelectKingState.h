#pragma once

#include "framework/GameState.h"

// The choice of the king. Its entry does nothing: the era list calls the script entry itself right after the
// change.
class SelectKingState : public GameState
{
public:
    void OnExit() override;
};
