/*
 * Works out a bounded target for a general's HP or MP and hands it to an integer tween that reads
 * and writes the value through lambdas. Targets are counted from the value at the moment of the
 * call.
 */
#include "framework/UtilityGeneralTweens.h"

#include "data/GeneralInfo.h"
#include "engine/tween/ValueTweens.h"

#include <algorithm>

namespace {

void TweenHP(const std::shared_ptr<GeneralInfo>& general, int to)
{
    if (to == general->CurHP()) {
        return;
    }
    engine::TweenInt(
        nullptr, [general] { return general->CurHP(); }, [general](int value) { general->SetCurHP(value); }, to,
        UtilityGeneralTweens::kTweenTime);
}

} // namespace

void UtilityGeneralTweens::AddGeneralHP(const std::shared_ptr<GeneralInfo>& general, int add)
{
    if (!general) {
        return;
    }
    TweenHP(general, std::min(general->CurHP() + add, general->BaseHP));
}

void UtilityGeneralTweens::ReduceGeneralMP(const std::shared_ptr<GeneralInfo>& general, int reduce)
{
    if (!general) {
        return;
    }
    int to = general->CurMP() - reduce;
    // A negative reduce restores MP, but not past the base: CurMP 90, BaseMP 100 and reduce -20
    // give 110, so the target falls back to 90 and no tween starts.
    if (to > general->BaseMP) {
        to = general->CurMP();
    }
    to = std::max(to, 0);
    if (to == general->CurMP()) {
        return;
    }
    engine::TweenInt(
        nullptr, [general] { return general->CurMP(); }, [general](int value) { general->SetCurMP(value); }, to,
        kTweenTime);
}

void UtilityGeneralTweens::ReduceAddGeneralHP(const std::shared_ptr<GeneralInfo>& general, int reduce)
{
    if (!general) {
        return;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    TweenHP(general, std::clamp(general->CurHP() - reduce, 0, std::max(general->BaseHP, 0)));
}
