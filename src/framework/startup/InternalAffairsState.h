#pragma once

#include "framework/GameState.h"

// The month's internal affairs of the player's cities. Its entry carries the month's duties: fallen god kings
// leave the god list, the historical events are tested, the scripts run the month, the god duel may be offered,
// the king's title is refreshed and the game is saved to the autosave slot.
class InternalAffairsState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
