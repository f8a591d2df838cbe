/*
 * Keeps shared states in a table by name and moves one current pointer among them. ChangeState
 * finds the target through GetState, asks the current state for leave, then swaps the pointers and
 * runs the exit and entry hooks. Update and UnInitialize go by the current pointer alone, so a
 * state taken out of the table still gets them while it stays current.
 */
#include "framework/StateManager.h"

#include "engine/core/Log.h"

#include <stdexcept>

void StateManager::Initialize(std::any owner)
{
    m_owner = std::move(owner);
}

void StateManager::UnInitialize()
{
    if (std::shared_ptr<IState> current = m_currentState) {
        current->OnExit();
    }
}

void StateManager::AddState(std::shared_ptr<IState> state)
{
    if (!state) {
        throw std::invalid_argument("Function:AddState, state is null");
    }
    // Copied before the state is moved into the table; the key does not follow a Name that changes
    // later.
    std::string name = state->Name();
    if (m_listState.contains(name)) {
        engine::Log::Info("Function:AddState, 重复的State." + name);
        return;
    }
    m_listState.emplace(std::move(name), std::move(state));
}

bool StateManager::ContainsState(const std::string& name) const
{
    return m_listState.contains(name);
}

void StateManager::RemoveState(const std::string& name)
{
    m_listState.erase(name);
}

std::shared_ptr<IState> StateManager::GetState(const std::string& stateName) const
{
    auto it = m_listState.find(stateName);
    return it != m_listState.end() ? it->second : nullptr;
}

void StateManager::ChangeState(const std::string& stateName)
{
    std::shared_ptr<IState> target = GetState(stateName);
    if (!target) {
        engine::Log::Error("Function:ChangeState, no this state! " + stateName);
        return;
    }
    // A refusal leaves both the current and the old state untouched. With no current state there
    // is nobody to ask, so the first change passes.
    if (m_currentState && !m_currentState->IfCanChangeToState(target.get())) {
        return;
    }
    // Local holds keep both states alive while their hooks run, whatever the hooks do to the machine.
    std::shared_ptr<IState> old = m_currentState;
    m_oldState = old;
    m_currentState = target;
    if (old) {
        old->OnExit();
    }
    if (std::shared_ptr<IState> current = m_currentState) {
        current->OnEnter();
    }
}

void StateManager::ChangeState(const IState& state)
{
    ChangeState(state.Name());
}

void StateManager::Update()
{
    if (std::shared_ptr<IState> current = m_currentState) {
        current->Update();
    }
}
