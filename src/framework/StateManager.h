#pragma once

#include "framework/IState.h"

#include <any>
#include <map>
#include <memory>
#include <string>

// The base of every state machine: states held by name, the current and the previous state, and the change rule
// shared by the game flow, the armies, the battle and every man in it.
class StateManager
{
public:
    virtual ~StateManager() = default;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    virtual void Initialize() {}
    virtual void Initialize(std::any owner);
    // Runs the current state's exit, if there is one; the state stays current.
    virtual void UnInitialize();
    // Registers the state under its Name; a name already held is kept and the newcomer refused with a log.
    virtual void AddState(std::shared_ptr<IState> state);
    virtual bool ContainsState(const std::string& name) const;
    // Unregisters the name; the current and the old state are left as they are.
    virtual void RemoveState(const std::string& name);
    // The change rule: the new state is current before the old state's exit runs, and the entry runs on whatever
    // state is current once that exit has returned. There is no same-state test.
    virtual void ChangeState(const std::string& stateName);
    // Changes to the state registered under the state's Name.
    virtual void ChangeState(const IState& state);
    // The current state's step; states that are not current get nothing.
    virtual void Update();

    std::shared_ptr<IState> GetState(const std::string& stateName) const;

    const std::shared_ptr<IState>& CurrentState() const { return m_currentState; }
    void SetCurrentState(std::shared_ptr<IState> state) { m_currentState = std::move(state); }
    const std::shared_ptr<IState>& OldState() const { return m_oldState; }
    void SetOldState(std::shared_ptr<IState> state) { m_oldState = std::move(state); }
    const std::any& Owner() const { return m_owner; }

protected:
    StateManager() = default;

    std::map<std::string, std::shared_ptr<IState>> m_listState;
    std::any m_owner;
    std::shared_ptr<IState> m_currentState;
    std::shared_ptr<IState> m_oldState;
};
