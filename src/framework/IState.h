#pragma once

#include <string>

// A state of a state machine. A machine holds its states by Name, which for every state of the game is the name
// of the state's own class.
class IState
{
public:
    virtual ~IState() = default;

    virtual std::string Name() const = 0;
    // Runs when the state becomes current.
    virtual void OnEnter() = 0;
    // Runs when the state stops being current.
    virtual void OnExit() = 0;
    // The state's per-frame step, run by its machine's Update.
    virtual void Update() = 0;
    // Asked of the current state before a change to `state`; false refuses the change.
    virtual bool IfCanChangeToState(IState* state) = 0;
};
