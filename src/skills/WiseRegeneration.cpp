/*
 * Update gathers game time scaled by the rate and, at each full tick, adds one point of HP, MP or
 * both to the own general. The subclasses only choose the rate and the points.
 */
#include "skills/WiseRegeneration.h"

#include "data/GeneralInfo.h"
#include "engine/core/Time.h"

namespace {

float RateAt(int level)
{
    // Any other level gives 0, so the tick never grows and no point comes.
    return level == 1 ? 0.5f : level == 2 ? 1.0f : level == 3 ? 2.0f : 0.0f;
}

} // namespace

WiseRegeneration::WiseRegeneration(int side, int level, float rate, bool hp, bool mp)
    : WiseItemBase(side, level), m_generalInfo(OwnGeneral()), m_rate(rate), m_hp(hp), m_mp(mp)
{}

void WiseRegeneration::Update()
{
    m_timeTick += engine::Time::deltaTime() * m_rate;
    if (m_timeTick < 1) {
        return;
    }
    // The overshoot is dropped: at rate 2 with frames of 0.3 seconds the tick goes 0.6, 1.2, then
    // 0.
    m_timeTick = 0;
    if (m_generalInfo == nullptr) {
        return;
    }
    // The record's setters keep the points within the bases.
    if (m_hp) {
        m_generalInfo->SetCurHP(m_generalInfo->CurHP() + 1);
    }
    if (m_mp) {
        m_generalInfo->SetCurMP(m_generalInfo->CurMP() + 1);
    }
}

Wise011::Wise011(int side, int level)
    : WiseRegeneration(side, level, RateAt(level), true, false), m_addHp(RateAt(level))
{}

Wise012::Wise012(int side, int level)
    : WiseRegeneration(side, level, RateAt(level), false, true), m_addMp(RateAt(level))
{}

Wise069::Wise069(int side, int level) : WiseRegeneration(side, level, RateAt(level), true, true), m_addHp(RateAt(level))
{}
