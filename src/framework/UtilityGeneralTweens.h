#pragma once

#include <memory>

class GeneralInfo;

// The animated HP and MP changes of Utility: each starts one integer tween of 1 second (the tweens' default ease
// and time mode) from the general's current value to a target, through his clamping setters, and nothing when the
// target is the current value. The tween keeps the general alive until it ends.
struct UtilityGeneralTweens
{
    static constexpr float kTweenTime = 1.0f;

    // CurHP toward CurHP + add, lowered to BaseHP.
    static void AddGeneralHP(const std::shared_ptr<GeneralInfo>& general, int add);
    // CurMP toward CurMP - reduce, raised to 0; nothing when that would be above BaseMP.
    static void ReduceGeneralMP(const std::shared_ptr<GeneralInfo>& general, int reduce);
    // CurHP toward CurHP - reduce, kept within 0..BaseHP: the scripts' damage and healing.
    static void ReduceAddGeneralHP(const std::shared_ptr<GeneralInfo>& general, int reduce);
};
