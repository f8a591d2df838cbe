#pragma once

#include "framework/StateManager.h"

#include <memory>

class WarStatesAssault;
class WarStatesBeginning;
class WarStatesDead;
class WarStatesEnd;
class WarStatesMagic;
class WarStatesMenu;
class WarStatesRunning;

// The battle's own state machine, with the one instance of each of its seven sub-states. A new one is made for
// every duel.
class WarStatesManager : public StateManager
{
public:
    WarStatesManager() = default;

    using StateManager::Initialize;
    // Makes the seven sub-states and registers them in the order of the properties below; none becomes current,
    // the scripts choose the first.
    void Initialize() override;

    const std::shared_ptr<::WarStatesAssault>& WarStatesAssault() const { return m_assault; }
    const std::shared_ptr<::WarStatesBeginning>& WarStatesBeginning() const { return m_beginning; }
    const std::shared_ptr<::WarStatesDead>& WarStatesDead() const { return m_dead; }
    const std::shared_ptr<::WarStatesEnd>& WarStatesEnd() const { return m_end; }
    const std::shared_ptr<::WarStatesMagic>& WarStatesMagic() const { return m_magic; }
    const std::shared_ptr<::WarStatesMenu>& WarStatesMenu() const { return m_menu; }
    const std::shared_ptr<::WarStatesRunning>& WarStatesRunning() const { return m_running; }

private:
    std::shared_ptr<::WarStatesAssault> m_assault;
    std::shared_ptr<::WarStatesBeginning> m_beginning;
    std::shared_ptr<::WarStatesDead> m_dead;
    std::shared_ptr<::WarStatesEnd> m_end;
    std::shared_ptr<::WarStatesMagic> m_magic;
    std::shared_ptr<::WarStatesMenu> m_menu;
    std::shared_ptr<::WarStatesRunning> m_running;
};
