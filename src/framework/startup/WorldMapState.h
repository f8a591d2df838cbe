#pragma once

#include "framework/GameState.h"

// The world map: the scripts' hooks around the map's own entry, exit and step.
class WorldMapState : public GameState
{
public:
    void OnEnter() override;
    // Leaves the map, closes every view, frees unused assets and restores the time scale; the map picture stays
    // cached only on leaving the first month of a new scenario.
    void OnExit() override;
    void Update() override;
};
