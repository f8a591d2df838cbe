/*
 * Advances the battle by one frame and keeps the occupancy grid that tells which man stands in
 * which cell. The sub-state machine goes first, and its state decides whether the rest of the step
 * runs. Then come the morale check, the following camera, the men's own steps and a grid rebuilt
 * from nothing, in that order, so that the grid reflects where the men ended up. New targets are
 * given out about once a second after that, but not while a duel is ending. The grid holds weak
 * references and does not keep a man alive.
 */
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "battle/WarStatesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Truncation toward zero with the high end capped; far-off or invalid positions stay inside int.
int CellOf(double scaled, int cells)
{
    // The negated comparison also catches NaN, which compares false with everything and would make
    // the cast to int undefined. At the low end a value such as -0.5 truncates to 0, so a man
    // slightly outside the edge still counts in the first cell, while -1.5 gives -1 and is refused
    // by the grid's bounds checks.
    if (!(scaled < cells)) {
        return cells - 1;
    }
    return static_cast<int>(std::max(scaled, -1.0e6));
}

bool IsDying(const HumanEntity& man)
{
    return man.GetStateName() == "StatesDie";
}

engine::Vector3 ScenePositionOf(const HumanEntity& man)
{
    engine::GameObject* go = man.GetEntityObject();
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
}

} // namespace

int WarControl::GetLocationPositionX(float x)
{
    // The field is 2200 wide, and 2200 / 12 is about 183.3, hence 184 columns numbered 0 to 183.
    // For example x 0 gives 91, and x 1200 is capped at 183.
    return CellOf((static_cast<double>(x) + MAN_POS_MAX_X) / LOCATION_STEP_X, 184);
}

int WarControl::GetLocationPositionY(float z)
{
    // The factor 0.125 is one over LOCATION_STEP_Z, so the two must change together. z 0 gives row
    // 25 and z 200 gives row 50, the last of 51.
    return CellOf((static_cast<double>(z) + MAN_POS_MAX_Z) * 0.125, 51);
}

void WarControl::SetLocationFlag(int x, int y, const ManPtr& entity)
{
    if (x >= 0 && x < m_maxWidth && y >= 0 && y < m_maxHeight && !locationFlag.empty()) {
        // A cell holds one man and the latest write wins. With 51 rows, column 91 and row 25 land
        // at index 91 * 51 + 25 = 4666.
        locationFlag[static_cast<size_t>(x * m_maxHeight + y)] = entity;
    }
}

WarControl::ManPtr WarControl::GetLocationFlag(int x, int y) const
{
    if (x < 0 || x >= m_maxWidth || y < 0 || y >= m_maxHeight || locationFlag.empty()) {
        return nullptr;
    }
    return locationFlag[static_cast<size_t>(x * m_maxHeight + y)].lock();
}

int WarControl::GetLocationSide(int x, int y) const
{
    ManPtr man = GetLocationFlag(x, y);
    return man != nullptr ? man->side : static_cast<int>(Side::None);
}

bool WarControl::GetLocationIsEnemy(int s, int x, int y) const
{
    ManPtr man = GetLocationFlag(x, y);
    return man != nullptr && man->side != s;
}

void WarControl::Update()
{
    if (m_statesManager == nullptr) {
        return;
    }
    m_statesManager->Update();
    // Without a current sub-state no battle logic runs either.
    const std::string current = state();
    // The name is read after the state machine's update, so a change made there already counts in
    // this frame. The copy then serves the whole step, even if a man's step changes the state.
    if (current != "WarStatesRunning" && current != "WarStatesDead" && current != "WarStatesMagic") {
        return;
    }

    m_moralCheckTimetick += engine::Time::deltaTime();
    if (m_moralCheckTimetick > 1) {
        CheckArmyMorale(static_cast<int>(Side::Left));
        CheckArmyMorale(static_cast<int>(Side::Right));
        m_moralCheckTimetick = 0;
    }

    if (_cameraFollow == static_cast<int>(Side::Right) || _cameraFollow == static_cast<int>(Side::Left)) {
        const ManPtr& followed = _cameraFollow == static_cast<int>(Side::Right) ? rightGeneral : leftGeneral;
        if (followed != nullptr && followed->GetEntityObject() != nullptr) {
            engine::Vector3 pos = ScenePositionOf(*followed);
            // Calls PlaceCamera rather than SetCameraPosition, which would reset the follow
            // setting after one frame. The shift of 30 is applied before clamping: a general at z
            // -170 gives -200, held at -180.
            PlaceCamera({std::clamp(pos.x, -CAMERA_POS_MAX_X, CAMERA_POS_MAX_X), 0,
                         std::clamp(pos.z - 30, -CAMERA_POS_MAX_Z, CAMERA_POS_MAX_Z)});
        }
    }

    for (const ManPtr* man : {&leftGeneral, &rightGeneral, &m_aideLeft, &m_aideRight}) {
        // Held for the step: the man may leave his field meanwhile.
        if (ManPtr held = *man) {
            held->Update();
        }
    }
    StepMen(leftSoliders);
    StepMen(rightSoliders);

    RebuildGrid();
    std::erase_if(m_leavingMen, [](const ManPtr& man) { return man->GetEntityObject() == nullptr; });
    // While a duel is ending the men still step and the grid stays current, but nobody gets a new
    // target and the retarget timer stands still.
    if (current == "WarStatesDead") {
        return;
    }

    m_updateTick += engine::Time::deltaTime();
    if (m_updateTick < 1) {
        return;
    }
    // The timer restarts from 0 and drops the excess: with frames of 0.4 seconds the targets are
    // renewed on every third frame, at 1.2.
    m_updateTick = 0;
    RetargetSoldiers(static_cast<int>(Side::Left));
    RetargetSoldiers(static_cast<int>(Side::Right));
    if (GamePublic::Instance().Difficulty() >= 1) {
        ApplyRushRule();
    }
}

void WarControl::StepMen(const std::shared_ptr<ManList>& list)
{
    // A man's step may take him (or others) out of the list: the walk goes over the men it started with, and
    // once the list has changed it skips those no longer in it. Who is still in is looked up afresh only when the
    // list has changed again, so a walk of a large list stays linear.
    const ManList men = *list;
    std::unordered_set<const HumanEntity*> present;
    size_t presentSize = men.size();
    bool changed = false;
    for (const ManPtr& man : men) {
        if (man == nullptr) {
            continue;
        }
        // A changed length is the sign that someone left or joined. If the second of five men
        // removes the fourth, the length 4 differs from 5, the set is rebuilt and the fourth is
        // skipped. Men added during the walk are not in the copy and first step in the next frame.
        if (list->size() != presentSize) {
            present.clear();
            for (const ManPtr& m : *list) {
                present.insert(m.get());
            }
            presentSize = list->size();
            changed = true;
        }
        if (changed && !present.contains(man.get())) {
            continue;
        }
        man->Update();
    }
}

void WarControl::RebuildGrid()
{
    // Old entries are wiped first, or a man would still appear in the cells he has left. The
    // writing order then matters: generals, aides, soldiers, so a soldier sharing a cell with a
    // general is the one found there.
    std::fill(locationFlag.begin(), locationFlag.end(), std::weak_ptr<HumanEntity>());
    soliderMinPosLeft = 0;
    soliderMaxPosRight = 0;
    if (leftGeneral != nullptr) {
        engine::Vector3 pos = ScenePositionOf(*leftGeneral);
        soliderMinPosLeft = GetLocationPositionX(pos.x);
        SetLocationFlag(soliderMinPosLeft, GetLocationPositionY(pos.z), leftGeneral);
    }
    if (rightGeneral != nullptr) {
        engine::Vector3 pos = ScenePositionOf(*rightGeneral);
        soliderMaxPosRight = GetLocationPositionX(pos.x);
        SetLocationFlag(soliderMaxPosRight, GetLocationPositionY(pos.z), rightGeneral);
    }
    for (const ManPtr* aide : {&m_aideLeft, &m_aideRight}) {
        // A dying aide is left out of the grid, whereas the main generals are written whatever
        // their state.
        if (*aide != nullptr && !IsDying(**aide)) {
            engine::Vector3 pos = ScenePositionOf(**aide);
            SetLocationFlag(GetLocationPositionX(pos.x), GetLocationPositionY(pos.z), *aide);
        }
    }
    WriteSoldiers(*leftSoliders, soliderMinPosLeft, true);
    WriteSoldiers(*rightSoliders, soliderMaxPosRight, false);
}

// Enters one side's soldiers by their own stored cells and widens the bound that the general's
// column started. With the Left general in column 45 and soldiers in 60 and 40, the bound ends at
// 40; the Right side keeps the highest column instead.
void WarControl::WriteSoldiers(ManList& soldiers, int& bound, bool keepsLowest)
{
    // From the last to the first: the fallen leave the list as the walk passes them.
    for (size_t i = soldiers.size(); i-- > 0;) {
        const ManPtr man = soldiers[i];
        if (man == nullptr || IsDying(*man)) {
            // Going backwards, an erase shifts only entries already visited, so no soldier is
            // skipped. Only the list passed in shrinks; the side's front and back lists are not
            // touched here.
            soldiers.erase(soldiers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        SetLocationFlag(man->locationX, man->locationY, man);
        bound = keepsLowest ? std::min(bound, man->locationX) : std::max(bound, man->locationX);
    }
}
