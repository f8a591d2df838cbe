/*
 * Keeps each side's soldiers: who is on the lists, whom each man aims at, and who is struck. The
 * main list of a side is what targeting, morale and damage work from; the front and back lists
 * hold men for separate orders, and a man who leaves is taken off all three. Retargeting tries the
 * cells around and ahead of a running soldier before it draws an enemy at random, and the rush
 * rule can turn him on the enemy general. Blows and magic both end in CheckDamage, which takes one
 * row and a span of columns. Orders can change the lists, so several walks use copies.
 */
#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLeft = static_cast<int>(WarControl::Side::Left);
constexpr int kRight = static_cast<int>(WarControl::Side::Right);
// The last column and row a soldier's search may take.
constexpr int kSearchLastColumn = 182;
// Both limits are inclusive, so the search covers columns 0 to 182 and rows 0 to 49 at most.
constexpr int kSearchLastRow = 49;
// A target nearer than this is kept without a search.
constexpr float kKeepTargetDistance = 96;

std::shared_ptr<GeneralInfo> RecordOf(const std::string& name)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

// A man without an engine object is reported at the origin, so distances to him mean nothing;
// callers who care ask Exists first.
engine::Vector3 PlaceOf(const HumanEntity& man)
{
    engine::GameObject* go = man.GetEntityObject();
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
}

float DistanceBetween(const HumanEntity& a, const HumanEntity& b)
{
    return engine::Vector3::Distance(PlaceOf(a), PlaceOf(b));
}

bool IsDying(const HumanEntity& man)
{
    return man.GetStateName() == "StatesDie";
}

bool Exists(const WarControl::ManPtr& man)
{
    return man != nullptr && man->GetEntityObject() != nullptr;
}

// Takes over a reference before erasing, so the man is not destroyed while his raw pointer is
// still in use. If he is not on the list, the held pointer keeps what it had.
void EraseFrom(WarControl::ManList& list, const HumanEntity* man, WarControl::ManPtr& held)
{
    auto it = std::find_if(list.begin(), list.end(), [man](const WarControl::ManPtr& m) { return m.get() == man; });
    if (it != list.end()) {
        held = *it;
        list.erase(it);
    }
}

} // namespace

// Soldiers hold their targets by shared pointer, so two men aiming at each other would keep each
// other alive after the lists are gone. Clearing the targets breaks such rings.
void WarControl::ReleaseSoldierTargets()
{
    for (const auto& list : {leftSoliders, rightSoliders}) {
        for (const ManPtr& man : *list) {
            if (auto* soldier = dynamic_cast<SoldierControl*>(man.get())) {
                soldier->SetTargetEnemy(nullptr, false);
            }
        }
    }
}

// Any value other than Left gives the right list; a caller who must refuse other values has to
// test the side himself.
const std::shared_ptr<WarControl::ManList>& WarControl::SoldiersOf(int side) const
{
    return side == kLeft ? leftSoliders : rightSoliders;
}

void WarControl::AddSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl)
{
    if (sCtrl == nullptr) {
        return;
    }
    ManList& list = side == kLeft ? *leftSoliders : *rightSoliders;
    const int count = static_cast<int>(list.size());
    // Taken before the man is added, so the left side is numbered 0, -1, -2 and the right 0, 1, 2.
    sCtrl->ID = side == kLeft ? -count : count;
    list.push_back(sCtrl);
}

void WarControl::AddFrontSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl)
{
    if (sCtrl != nullptr) {
        (side == kLeft ? leftFrontSoliders : rightFrontSoliders)->push_back(sCtrl);
    }
}

void WarControl::AddBackSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl)
{
    if (sCtrl != nullptr) {
        (side == kLeft ? leftBackSoliders : rightBackSoliders)->push_back(sCtrl);
    }
}

// Call it once for each man: the general's count drops by one even when he was found on no list.
void WarControl::RemoveSolider(SoldierControl* soldierControl)
{
    if (soldierControl == nullptr) {
        return;
    }
    const bool left = soldierControl->side == kLeft;
    ManPtr held;
    const std::array<ManList*, 3> lists =
        left ? std::array<ManList*, 3>{leftSoliders.get(), leftFrontSoliders.get(), leftBackSoliders.get()}
             : std::array<ManList*, 3>{rightSoliders.get(), rightFrontSoliders.get(), rightBackSoliders.get()};
    for (ManList* list : lists) {
        EraseFrom(*list, soldierControl, held);
    }
    // Kept until the next frame at least: he may be leaving from inside his own step. Off the field he aims at
    // nobody, so two men who targeted each other do not keep each other alive.
    if (held != nullptr) {
        m_leavingMen.push_back(held);
    }
    soldierControl->SetTargetEnemy(nullptr, false);
    if (std::shared_ptr<GeneralInfo> general = RecordOf(left ? m_generalNameLeft : m_generalNameRight)) {
        // Horsemen and foot are counted apart in the general's record, so the man's own kind
        // decides which count drops.
        if (soldierControl->m_isCavalry) {
            general->SetKnightCur(general->KnightCur() - 1);
        } else {
            general->SetSoldierCur(general->SoldierCur() - 1);
        }
    }
}

WarControl::ManPtr WarControl::GetRandomSolider(int side) const
{
    const ManList& list = *SoldiersOf(side);
    if (list.empty()) {
        return nullptr;
    }
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The mean of the men's places on the ground, with the height set to 0: men at x 100 and 300 give
// 200. With no soldiers left the general's place stands in, and without him the origin.
engine::Vector3 WarControl::GetArmyCentrePoint(int side) const
{
    const ManList& list = *SoldiersOf(side);
    if (list.empty()) {
        const ManPtr& general = side == kLeft ? leftGeneral : rightGeneral;
        engine::Vector3 pos = general != nullptr ? PlaceOf(*general) : engine::Vector3();
        return {pos.x, 0, pos.z};
    }
    double x = 0;
    double z = 0;
    for (const ManPtr& man : list) {
        // Relies on the list holding no null, which AddSolider ensures by turning null away.
        engine::Vector3 pos = PlaceOf(*man);
        x += pos.x;
        z += pos.z;
    }
    const double count = static_cast<double>(list.size());
    return {static_cast<float>(x / count), 0, static_cast<float>(z / count)};
}

std::vector<engine::Vector3> WarControl::GetSoldierPoints(int side) const
{
    std::vector<engine::Vector3> points;
    if (side != kLeft && side != kRight) {
        return points;
    }
    for (const ManPtr& man : *SoldiersOf(side)) {
        // Men without an engine object are left out, as PlaceOf would report them at the origin.
        if (Exists(man)) {
            points.push_back(PlaceOf(*man));
        }
    }
    return points;
}

void WarControl::SetSoldierMagicLock(int side)
{
    // A snapshot: a script may answer the freeze by changing the list.
    const ManList men = *SoldiersOf(side);
    for (const ManPtr& man : men) {
        if (auto* soldier = dynamic_cast<SoldierControl*>(man.get())) {
            soldier->SetOnMagicLock();
        }
    }
}

// Works as a countdown in calls, not seconds. It runs only while the general's morale is below 60
// and men remain; otherwise it keeps its value until the next time.
void WarControl::CheckArmyMorale(int side)
{
    const ManList& list = *SoldiersOf(side);
    std::shared_ptr<GeneralInfo> general = RecordOf(side == kLeft ? m_generalNameLeft : m_generalNameRight);
    if (list.empty() || general == nullptr || general->Morale() >= 60) {
        return;
    }
    float& countdown = side == kLeft ? m_moralEscapeLeft : m_moralEscapeRight;
    countdown -= 1;
    if (countdown > 0) {
        return;
    }
    const int morale = general->Morale();
    // The lower the morale, the sooner the next draw: 25 sets 4, so three calls pass and the
    // fourth draws again; 55 sets 10.
    countdown = morale == 0 ? 1 : morale < 10 ? 2 : morale < 30 ? 4 : morale < 50 ? 8 : 10;
    // The draw runs from 0 to 99, so 51 to 99 let a man flee, which is 49 chances in 100.
    if (engine::Random::Range(0, 100) > 50) {
        // A copy of the pointer, as the flight may take him off the list it was read from.
        const ManPtr fleeing = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        fleeing->SetEscape();
    }
}

void WarControl::RetargetSoldiers(int side)
{
    const int enemySide = side == kLeft ? kRight : kLeft;
    const ManList& enemies = *SoldiersOf(enemySide);
    // The search may test many cells for each soldier, so membership is asked of a set instead of
    // walking the list each time.
    std::unordered_set<const HumanEntity*> enemySet;
    enemySet.reserve(enemies.size());
    for (const ManPtr& man : enemies) {
        enemySet.insert(man.get());
    }
    const ManPtr& enemyAide = enemySide == kLeft ? m_aideLeft : m_aideRight;
    const ManPtr& enemyGeneral = enemySide == kLeft ? leftGeneral : rightGeneral;
    const ManList men = *SoldiersOf(side);
    for (const ManPtr& man : men) {
        auto* soldier = dynamic_cast<SoldierControl*>(man.get());
        if (soldier != nullptr && soldier->GetStateName() == "StatesRun") {
            Retarget(*soldier, side, enemies, enemySet, enemyAide, enemyGeneral);
        }
    }
}

void WarControl::Retarget(SoldierControl& soldier, int side, const ManList& enemies,
                          const std::unordered_set<const HumanEntity*>& enemySet, const ManPtr& enemyAide,
                          const ManPtr& enemyGeneral) const
{
    // With no enemy soldiers left, the aide is the target until he is dying, then the general.
    if (enemies.empty()) {
        const ManPtr& leader = enemyAide != nullptr && !IsDying(*enemyAide) ? enemyAide : enemyGeneral;
        // Nobody left to aim at: the target stays as it is.
        if (leader != nullptr) {
            soldier.SetTargetEnemy(leader, true);
        }
        return;
    }
    if (soldier.targetEnemy != nullptr && soldier.targetEnemy->GetEntityObject() == nullptr) {
        soldier.targetEnemy = nullptr;
    }
    // Copied, because clearing the target below could release the last reference to a man who is
    // still measured afterwards.
    if (const ManPtr held = soldier.targetEnemy) {
        // While enemy soldiers remain, neither a general nor a man who has left the enemy list is
        // kept as target.
        if (held->manType == static_cast<int>(ManType::General) || !enemySet.contains(held.get())) {
            soldier.SetTargetEnemy(nullptr, false);
        }
        if (DistanceBetween(*held, soldier) < kKeepTargetDistance) {
            return;
        }
    }
    if (ManPtr found = SearchEnemy(soldier, side, enemySet)) {
        soldier.SetTargetEnemy(found, false);
        return;
    }
    // A far target still held is kept when the search finds nobody; the random draw is only for a
    // soldier without one.
    if (soldier.targetEnemy == nullptr) {
        soldier.SetTargetEnemy(enemies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))],
                               false);
    }
}

WarControl::ManPtr WarControl::SearchEnemy(const SoldierControl& soldier, int side,
                                           const std::unordered_set<const HumanEntity*>& enemySet) const
{
    const int x = soldier.locationX;
    const int y = soldier.locationY;
    auto inColumn = [&](int column) -> ManPtr {
        // The look behind may step off the field near an edge, so the column is checked before a
        // cell is read.
        if (column < 0 || column > kSearchLastColumn) {
            return nullptr;
        }
        // Nearer rows come first: from row 20 the order is 21, 19, 22, 18 and so on to 25 and 15.
        for (int step = 1; step <= 5; ++step) {
            for (int row : {y + step, y - step}) {
                if (row < 0 || row > kSearchLastRow) {
                    continue;
                }
                // One read of the cell: an enemy in it who is still on his side's list.
                ManPtr man = GetLocationFlag(column, row);
                // The list test passes over men who still stand in a cell but are no longer among
                // the enemy's soldiers.
                if (man != nullptr && man->side != side && enemySet.contains(man.get())) {
                    return man;
                }
            }
        }
        return nullptr;
    };
    // Behind him first (toward his own side), then ahead to the far edge; a Right soldier's search stops short of
    // column 0.
    const int back = side == kLeft ? -1 : 1;
    // A left soldier at column 50 looks at 49 down to 45, then from 51 to 182; a right one at 51
    // to 55, then from 49 down to 1.
    for (int i = 1; i <= 5; ++i) {
        if (ManPtr man = inColumn(x + back * i)) {
            return man;
        }
    }
    if (side == kLeft) {
        for (int column = x + 1; column <= kSearchLastColumn; ++column) {
            if (ManPtr man = inColumn(column)) {
                return man;
            }
        }
    } else {
        for (int column = std::min(x - 1, kSearchLastColumn); column >= 1; --column) {
            if (ManPtr man = inColumn(column)) {
                return man;
            }
        }
    }
    return nullptr;
}

// Turns soldiers on the enemy general when they have no usable target or he is much the nearer. A
// side whose enemy general is absent keeps its targets.
void WarControl::ApplyRushRule()
{
    auto rush = [](const ManList& men, const ManPtr& general, bool onlyRunning) {
        if (!Exists(general)) {
            return;
        }
        for (const ManPtr& man : men) {
            auto* soldier = dynamic_cast<SoldierControl*>(man.get());
            if (soldier == nullptr || (onlyRunning && soldier->GetStateName() != "StatesRun")) {
                continue;
            }
            const ManPtr& target = soldier->targetEnemy;
            // The general must be more than 100 nearer than the target. With him at 240, a target
            // at 350 is given up, as 250 exceeds 240, while one at 330 is kept.
            if (!Exists(target) || DistanceBetween(*soldier, *target) - 100 > DistanceBetween(*soldier, *general)) {
                soldier->SetTargetEnemy(general, true);
            }
        }
    };
    // Left soldiers are turned in any state, right ones only while running.
    rush(*leftSoliders, rightGeneral, false);
    rush(*rightSoliders, leftGeneral, true);
}

// The force text goes to the soldiers in the stretch; a general or aide standing there takes the
// fixed damage of 2. The first enemy cell triggers one blow over the whole stretch.
bool WarControl::OnSoliderHitChecking(int side, const std::string& force, int dir, int range, int xPos, int yPos)
{
    const int xS = dir == kLeft ? xPos - range : xPos;
    const int xE = dir == kLeft ? xPos : xPos + range;
    for (int column = xS; column <= xE; ++column) {
        if (GetLocationIsEnemy(side, column, yPos)) {
            CheckDamage(side, 2, 1, force, dir, xS, xE, yPos, false);
            return true;
        }
    }
    return false;
}

// The side is the striker's. Soldiers must stand in the given row and between the two columns,
// ends included; fire is set before the blow lands.
bool WarControl::CheckDamage(int side, int gDamage, int gType, const std::string& force, int dir, int xS, int xE,
                             int yPos, bool isFire)
{
    // A snapshot: a blow that kills takes its victim out of the list being walked.
    const ManList victims = *SoldiersOf(side == kRight ? kLeft : kRight);
    bool damaged = false;
    for (const ManPtr& man : victims) {
        auto* soldier = dynamic_cast<SoldierControl*>(man.get());
        if (soldier == nullptr || soldier->locationX < xS || soldier->locationX > xE || soldier->locationY != yPos) {
            continue;
        }
        if (isFire) {
            soldier->SetOnFire();
        }
        soldier->OnDamage(force, dir);
        damaged = true;
    }
    // The call stands before the "or" on purpose: the other way round, a struck soldier would
    // spare the general and aide.
    return DamageGeneralsInStretch(side, gDamage, gType, xS, xE, yPos, isFire) || damaged;
}

bool WarControl::OnMagicHitChecking(int side, int gDamage, engine::Vector3 pos, int region, bool isFire)
{
    // The square is centred on the point: region 100 at x 300 spans 250 to 350. An odd size is
    // halved downwards, so 5 reaches from -2 to +3.
    const int half = region / 2;
    const bool damaged =
        OnMagicHitChecking(side, gDamage,
                           engine::Rect{pos.x - static_cast<float>(half), pos.z - static_cast<float>(half),
                                        static_cast<float>(region), static_cast<float>(region)},
                           isFire);
    // The observer is told of misses too, with the result as its last argument.
    if (m_magicHitObserver) {
        m_magicHitObserver(side, gDamage, pos, region, isFire, damaged);
    }
    return damaged;
}

bool WarControl::OnMagicHitChecking(int side, int gDamage, engine::Rect rect, bool isFire)
{
    // The rectangle's y is the field's z. Its edges are turned into cells, and both edge rows are
    // struck.
    const int firstRow = GetLocationPositionY(rect.y);
    const int lastRow = GetLocationPositionY(rect.y + rect.height);
    const int xS = GetLocationPositionX(rect.x);
    const int xE = GetLocationPositionX(rect.x + rect.width);
    bool damaged = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        // CheckDamage comes first so that later rows are struck even after a hit. The direction is
        // drawn once for each row, so soldiers in one row share it.
        damaged = CheckDamage(side, gDamage, -1, "-1", engine::Random::Range(1, 3), xS, xE, row, isFire) || damaged;
    }
    return damaged;
}
