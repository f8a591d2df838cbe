#pragma once

#include "events/HistoricalEventsDefine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArmyInfo;

// What the events reach of the running game beyond the records: the current game state, the world map and its
// armies, the event popup and the event duel. Each is a replaceable function; the defaults reach what the game
// has and log what it does not have yet. Tests install their own.
struct HistoricalEventsWorld
{
    // The name of the current game state; empty without a state machine.
    static inline std::function<std::string()> CurrentStateName;
    // The world map is the current game state, so "on the map" steps run.
    static bool IsWorldMapCurrent();

    static inline std::function<bool()> IsWorldMapPaused;
    static inline std::function<void(bool pause)> SetWorldMapPause;
    static inline std::function<void(const std::string& cityName)> SetCityFlag;
    static inline std::function<void(const std::string& cityName, bool show)> ShowCity;
    // The map army of the record marches to the city.
    static inline std::function<void(ArmyInfo& army, const std::string& cityName)> MoveArmyToCity;
    // A map army is built for the record, which is already in the store; it picks its commander and strategist
    // again and marches to the city.
    static inline std::function<void(const std::shared_ptr<ArmyInfo>& army, const std::string& cityName)> CreateMapArmy;

    // Opens the popup over the queue of fired events; false when it cannot open.
    static inline std::function<bool(std::vector<std::shared_ptr<HistoricalEventsDefine::Data>>& queue)> ShowPopup;
    // Starts the event duel of a Solo result.
    static inline std::function<void(const std::shared_ptr<HistoricalEventsDefine::SoloData>& solo)> StartEventSolo;

    // Back to the defaults.
    static void Reset();
};
