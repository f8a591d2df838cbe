#pragma once

#include "framework/GameState.h"

// The battle's game state. Its entry builds the battle, its step runs it and its exit tears it down; until the
// battle exists it does nothing.
class WarState : public GameState
{
};
