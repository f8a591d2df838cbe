#pragma once

#include "framework/Singleton.h"

// The battle's HUD: its set-up, per-frame step, tear-down and pause menu. It shows nothing yet; the battle reads
// its speed-up flag for the time scale.
class BattleFightingControl_CS : public Singleton<BattleFightingControl_CS>
{
public:
    using Singleton<BattleFightingControl_CS>::Initialize;
    void Initialize() override {}
    void Update() {}
    void UnInitialize() override {}
    void ShowMenu(bool isShow) { (void)isShow; }

    // The battle runs at 1.5 times its speed while set.
    bool m_isSpeedUp = false;
};
