#pragma once

#include "framework/GameState.h"

// The world map; until the campaign brings the map itself, the state forwards its entry, exit and step to the
// scripts.
class WorldMapState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};
