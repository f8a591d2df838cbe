#pragma once

#include "framework/StateManager.h"

#include <memory>

class BattleSelectState;
class EndState;
class InternalAffairsState;
class SelectKingState;
class SelectTimesState;
class StartMenuState;
class SurrenderGeneralsState;
class WarState;
class WorldMapState;

// The top-level machine of the game flow, owned by GamePublic: the nine game states, changed by name (a state's
// name is its class name) by the game's own code and by the scripts.
class GameStatesManager : public StateManager
{
public:
    GameStatesManager();
    ~GameStatesManager() override;

    using StateManager::Initialize;
    // Registers the nine states, from the start menu to the end of the game.
    void Initialize() override;

    const std::shared_ptr<::StartMenuState>& StartMenuState() const { return m_startMenuState; }
    const std::shared_ptr<::SelectTimesState>& SelectTimesState() const { return m_selectTimesState; }
    const std::shared_ptr<::SelectKingState>& SelectKingState() const { return m_selectKingState; }
    const std::shared_ptr<::InternalAffairsState>& InternalAffairsState() const { return m_internalAffairsState; }
    const std::shared_ptr<::WorldMapState>& WorldMapState() const { return m_worldMapState; }
    // The state that chooses the generals of a battle.
    const std::shared_ptr<::BattleSelectState>& ChoiceGeneralState() const { return m_choiceGeneralState; }
    const std::shared_ptr<::WarState>& WarState() const { return m_warState; }
    const std::shared_ptr<::SurrenderGeneralsState>& SurrenderGeneralsState() const { return m_surrenderGeneralsState; }
    const std::shared_ptr<::EndState>& EndState() const { return m_endState; }

private:
    std::shared_ptr<::StartMenuState> m_startMenuState;
    std::shared_ptr<::SelectTimesState> m_selectTimesState;
    std::shared_ptr<::SelectKingState> m_selectKingState;
    std::shared_ptr<::InternalAffairsState> m_internalAffairsState;
    std::shared_ptr<::WorldMapState> m_worldMapState;
    std::shared_ptr<::BattleSelectState> m_choiceGeneralState;
    std::shared_ptr<::WarState> m_warState;
    std::shared_ptr<::SurrenderGeneralsState> m_surrenderGeneralsState;
    std::shared_ptr<::EndState> m_endState;
};
