/*
 * Creates the battle's sub-states and hands each to the base state machine, keeping a typed
 * pointer for the accessors.
 */
#include "battle/WarStatesManager.h"

#include "battle/WarStatesAssault.h"
#include "battle/WarStatesBeginning.h"
#include "battle/WarStatesDead.h"
#include "battle/WarStatesEnd.h"
#include "battle/WarStatesMagic.h"
#include "battle/WarStatesMenu.h"
#include "battle/WarStatesRunning.h"

void WarStatesManager::Initialize()
{
    // The leading :: is needed: inside this class the plain name means the accessor method, which
    // hides the type.
    m_assault = std::make_shared<::WarStatesAssault>();
    m_beginning = std::make_shared<::WarStatesBeginning>();
    m_dead = std::make_shared<::WarStatesDead>();
    m_end = std::make_shared<::WarStatesEnd>();
    m_magic = std::make_shared<::WarStatesMagic>();
    m_menu = std::make_shared<::WarStatesMenu>();
    m_running = std::make_shared<::WarStatesRunning>();
    AddState(m_assault);
    AddState(m_beginning);
    AddState(m_dead);
    AddState(m_end);
    AddState(m_magic);
    AddState(m_menu);
    AddState(m_running);
}
