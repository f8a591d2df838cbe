/*
 * The constructor compares both strategists' intellect and rolls separately for each side that
 * holds the skill.
 */
#include "skills/Wise024.h"
#include "skills/WiseControl.h"

Wise024::Wise024(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = false;
    WiseControl& control = Control();
    const int left = control.GetWiseIntellect(1);
    const int right = control.GetWiseIntellect(2);
    auto passes = [](int own, int other) {
        const int roll = Roll();
        return own >= other ? roll < 80 : roll <= 49;
    };
    if (control.GetWiseSkill(1) == 24 && passes(left, right)) {
        m_isSuccess = true;
    }
    // Both sides may hold it; a failed second roll doesn't clear the first one's success.
    if (control.GetWiseSkill(2) == 24 && passes(right, left)) {
        m_isSuccess = true;
    }
}
