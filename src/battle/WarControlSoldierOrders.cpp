#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "engine/core/Random.h"
#include "framework/TimerManager.h"
#include "skills/WiseControl.h"

namespace {

// The list a side's orders address: the Left one for 1, the Right one for any other value.
const std::shared_ptr<WarControl::ManList>& SideList(const std::shared_ptr<WarControl::ManList>& left,
                                                     const std::shared_ptr<WarControl::ManList>& right, int side)
{
    return side == static_cast<int>(WarControl::Side::Left) ? left : right;
}

SoldierControl* SoldierOf(const WarControl::ManPtr& man)
{
    return dynamic_cast<SoldierControl*>(man.get());
}

// Each order walks the men it started with: a man's change of state may change the lists.
template <class F> void ForEachStanding(const WarControl::ManList& list, F order)
{
    const WarControl::ManList men = list;
    for (const WarControl::ManPtr& man : men) {
        if (SoldierControl* soldier = SoldierOf(man); soldier != nullptr && !soldier->isEscape) {
            order(*soldier);
        }
    }
}

// n of the side's soldiers, drawn at random with repeats, flee: a tenth of them per level up to 3, at least one.
void Frighten(int level, const WarControl::ManList& list)
{
    const int count = static_cast<int>(list.size());
    if (level <= 0 || count <= 3) {
        return;
    }
    const float share = level == 1 ? 0.1f : level == 2 ? 0.2f : level == 3 ? 0.3f : 0.0f;
    int draws = static_cast<int>(share * static_cast<float>(count));
    if (draws == 0) {
        draws = 1;
    }
    const WarControl::ManList men = list;
    for (int i = 0; i < draws; ++i) {
        if (const WarControl::ManPtr& man = men[static_cast<size_t>(engine::Random::Range(0, count))]) {
            man->SetEscape();
        }
    }
}

} // namespace

void WarControl::SetArmyIdle()
{
    const ManList men = *rightSoliders;
    for (const ManPtr& man : men) {
        if (man != nullptr) {
            man->SetIdle();
        }
    }
}

void WarControl::SetFrontArmyRun(int side)
{
    ForEachStanding(*SideList(leftFrontSoliders, rightFrontSoliders, side), [](SoldierControl& s) { s.SetRun(); });
}

void WarControl::SetFrontArmyBack(int side)
{
    ForEachStanding(*SideList(leftFrontSoliders, rightFrontSoliders, side),
                    [](SoldierControl& s) { s.SetMovingBack(); });
}

void WarControl::SetArmyDisperse()
{
    // The flank is chosen by the soldier's place in the list, fleeing men counted; a flank's x steps back only for
    // a man sent to it.
    float odd = 200;
    float even = 200;
    const ManList men = *rightSoliders;
    for (size_t i = 0; i < men.size(); ++i) {
        SoldierControl* soldier = SoldierOf(men[i]);
        if (soldier == nullptr || soldier->isEscape) {
            continue;
        }
        float& x = i % 2 == 1 ? odd : even;
        soldier->SetRandomRun({x, 0, i % 2 == 1 ? -140.0f : 140.0f}, true);
        x -= 12;
    }
}

void WarControl::SetArmyFallIn()
{
    float x = 588;
    ForEachStanding(*rightSoliders, [&x](SoldierControl& s) {
        s.SetRandomRun({x, 0, 0}, true);
        x -= 6;
    });
}

void WarControl::SetArmyProtectGeneral()
{
    SetArmyFallIn();
}

void WarControl::SetHeZhuDiJunRun()
{
    const WiseControl& wise = WiseControl::Instance();
    Frighten(wise.HeZhuDiJunRight, *leftSoliders);
    Frighten(wise.HeZhuDiJunLeft, *rightSoliders);
}

void WarControl::WaitforMagicMoveToGeneral()
{
    if (TimerManager* timers = TimerManager::Instance()) {
        timers->WaitForSeconds(0.5f, [] { OnSetMagic(); });
    }
}
