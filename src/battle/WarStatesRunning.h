#pragma once

#include "battle/WarSubState.h"
#include "engine/core/Vector.h"

// The normal run of the fight: taps and drags on the battlefield reach it (a tap opens the pause menu, a drag
// pans the camera), and the strategist skills step. While a timed camera move runs it does neither.
class WarStatesRunning : public WarSubState
{
public:
    // The screen-to-design scale is taken from the screen's size now.
    WarStatesRunning();

    void Update() override;

    // The pointer at the press, then at the last drag step, in screen pixels.
    engine::Vector3 m_mouseDownPos;
    bool m_isMouseMove = false;
    bool m_isMouseDown = false;
    // (640 / screen width, 480 / screen height, 0): pixels to the design units of a 640 x 480 screen.
    engine::Vector3 m_scale;

private:
    void OnPointer();
};
