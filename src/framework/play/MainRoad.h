#pragma once

#include "framework/play/ScriptedPlayer.h"

#include <vector>

// The main road of the game as a player walks it: the start menu, a new game in the first era with its first
// king, the month's screen, the world map, a march on the nearest enemy city (ordered through the map's target
// menu), the meeting and its battle dialogue, the battle (each duel's pair picked on the selection screen, the
// duels left to the generals, their end words dismissed), the result's message, the next month's save into slot 2,
// back to the start menu, and the load of slot 2, which must give back the same king, date, cities and armies.
// Every screen on the way is shot. Without `meeting` the road leaves the march on its way and goes on with the save.
struct MainRoadOptions
{
    bool meeting = true;
};

std::vector<PlayerStep> MainRoadSteps(const MainRoadOptions& options = {});
