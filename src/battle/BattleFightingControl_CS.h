#pragma once

#include "framework/Singleton.h"

// The battle's HUD: its set-up, per-frame step, tear-down and pause menu, and the two sides' sword gauges (0 to
// 100; at 100 a side may cast a general skill). It draws nothing yet; the battle reads its speed-up flag for the
// time scale and the computer reads the Left gauge for its casts.
class BattleFightingControl_CS : public Singleton<BattleFightingControl_CS>
{
public:
    static constexpr float kSwordFull = 100;
    static constexpr float kSwordStart = 50;

    using Singleton<BattleFightingControl_CS>::Initialize;
    // Both gauges at half, whatever the last duel left.
    void Initialize() override;
    // The gauges' step while the fight runs or a skill plays.
    void Update();
    void UnInitialize() override {}
    void ShowMenu(bool isShow) { (void)isShow; }

    // A side's cast leaves its gauge at what the strategist skills retain.
    void SetLeftSwordReset();
    void SetRightSwordReset();
    // Side 1 the Left gauge, any other the Right: 50 less, but never below 5.
    void ReduceGeneralSword(int side);
    float GetLeftGeneralSword() const { return m_leftGeneralSword; }
    // The gauges' drawing, a fraction of full; the HUD view draws them when it exists.
    void SetLeftSword(float fraction) { (void)fraction; }
    void SetRightSword(float fraction) { (void)fraction; }

    float m_leftGeneralSword = 0;
    float m_rightGeneralSword = 0;
    bool m_isCharge = false;
    // The battle runs at 1.5 times its speed while set.
    bool m_isSpeedUp = false;
};
