#pragma once

#include "skills/WiseItemBase.h"

// The strategist skills that give the own general points back over the duel: one point each time the game time
// times the rate reaches 1, so levels 1, 2 and 3 give a point every 2, 1 and 0.5 seconds and a paused battle none.
class WiseRegeneration : public WiseItemBase
{
public:
    void Update() override;

    float m_timeTick = 0;
    std::shared_ptr<GeneralInfo> m_generalInfo;

protected:
    WiseRegeneration(int side, int level, float rate, bool hp, bool mp);

private:
    float m_rate;
    bool m_hp;
    bool m_mp;
};

// HP back at 0.5 / 1 / 2 points a second.
class Wise011 : public WiseRegeneration
{
public:
    Wise011(int side, int level);

    float m_addHp;
};

// MP back at 0.5 / 1 / 2 points a second.
class Wise012 : public WiseRegeneration
{
public:
    Wise012(int side, int level);

    float m_addMp;
};

// HP and MP back at 0.5 / 1 / 2 points a second.
class Wise069 : public WiseRegeneration
{
public:
    Wise069(int side, int level);

    float m_addHp;
};
