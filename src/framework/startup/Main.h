#pragma once

#include "engine/core/Component.h"

// The main scene's driver: on its first frame it runs the start-up and enters the first game state, and late in
// every frame from then on it steps the current game state and the input.
class Main : public engine::Component
{
public:
    // The start-up sequence: every service created and every table loaded, in order, inside one guard. The first
    // step that fails ends it with the log "Function:Init" and the error's message; what earlier steps made stays.
    void Init();
    // Asks the scripts for the first scene ("EnterScene.EnterScene") and enters its game state; anything but a
    // known scene name enters the start menu.
    void EnterState();

    // Set as the start-up's first act and never cleared: the frame loop runs from then on, also when a step
    // failed.
    bool IsInit() const { return m_isInit; }

protected:
    void Start() override;
    // The frame loop: the current state's step, then the input's, inside one guard; an error is logged with its
    // message and passed on, so a failing state step skips that frame's input step.
    void LateUpdate() override;

private:
    bool m_isInit = false;
};
