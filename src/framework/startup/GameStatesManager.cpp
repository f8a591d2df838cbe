/*
 * Creates the game's states in the constructor and hands them to the base state machine in
 * Initialize. The typed accessors and the machine refer to the same objects, so what is set on a
 * state through its accessor is seen when the machine runs it.
 */
#include "framework/startup/GameStatesManager.h"

#include "battle/WarState.h"
#include "framework/startup/BattleSelectState.h"
#include "framework/startup/EndState.h"
#include "framework/startup/InternalAffairsState.h"
#include "framework/startup/SelectKingState.h"
#include "framework/startup/SelectTimesState.h"
#include "framework/startup/StartMenuState.h"
#include "framework/startup/SurrenderGeneralsState.h"
#include "framework/startup/WorldMapState.h"

// The leading "::" is needed: inside the class a name such as StartMenuState means the accessor,
// which hides the type of the same name.
GameStatesManager::GameStatesManager()
    : m_startMenuState(std::make_shared<::StartMenuState>()),
      m_selectTimesState(std::make_shared<::SelectTimesState>()),
      m_selectKingState(std::make_shared<::SelectKingState>()),
      m_internalAffairsState(std::make_shared<::InternalAffairsState>()),
      m_worldMapState(std::make_shared<::WorldMapState>()),
      m_choiceGeneralState(std::make_shared<::BattleSelectState>()), m_warState(std::make_shared<::WarState>()),
      m_surrenderGeneralsState(std::make_shared<::SurrenderGeneralsState>()), m_endState(std::make_shared<::EndState>())
{}

GameStatesManager::~GameStatesManager() = default;

void GameStatesManager::Initialize()
{
    AddState(m_startMenuState);
    AddState(m_selectTimesState);
    AddState(m_selectKingState);
    AddState(m_internalAffairsState);
    AddState(m_worldMapState);
    AddState(m_choiceGeneralState);
    AddState(m_warState);
    AddState(m_surrenderGeneralsState);
    AddState(m_endState);
}
