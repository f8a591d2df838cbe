/*
 * Moves a man while he is neither fighting nor fleeing. Each frame a soldier's runState picks one
 * way of moving: toward a fight point beside his target or straight ahead, backward, or to a
 * random goal. Arriving at a fight point leads through OnFightPoint to a blow or to milling about,
 * and KeepWalking then looks for a fight in range and keeps the walk animation going. Generals are
 * handed to general_conduct.
 */
#include "battle/StatesRun.h"

#include "battle/GeneralConduct.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"

#include <algorithm>

namespace {

constexpr int kLeft = static_cast<int>(WarControl::Side::Left);
// A target nearer ahead than this is engaged; farther off the soldier advances straight.
constexpr float kEngageAhead = 100;
constexpr float kFieldHalfWidth = 900;
// Falling back may go 100 units further out than an advance.
constexpr float kMoveBackHalfWidth = 1000;
// Main generals nearer than this are in a duel; soldiers then strike a general only from behind.
constexpr float kDuelDistance = 200;
// A soldier whose fight point is taken mills where he stands if it is nearer than this, otherwise
// about the point.
constexpr float kMillNear = 200;

// A man without an object gives a default vector, not a real place, so callers that need his true
// position must check for the object first.
engine::Vector3 PlaceOf(const HumanEntity& man)
{
    engine::GameObject* go = man.GetEntityObject();
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
}

} // namespace

StatesRun::StatesRun(Entity* entity)
    : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)), soldier(dynamic_cast<SoldierControl*>(entity))
{
    if (engine::GameObject* go = entity != nullptr ? entity->GetEntityObject() : nullptr) {
        transform = go->GetTransform();
    }
}

void StatesRun::OnEnter()
{
    // Set before the lock is tested: StatesMagic reads it when the freeze ends and sends him back
    // to running instead of idling.
    manEntity->isRunning = true;
    if (soldier != nullptr && soldier->m_isMagicLock) {
        manEntity->ChangeState("StatesMagic");
        return;
    }
    manEntity->PlayAnimationWalk();
}

void StatesRun::Update()
{
    if (soldier == nullptr) {
        OnGeneralRun();
        return;
    }
    switch (soldier->runState) {
    case 0:
        SoldierRun();
        break;
    case 1:
        SoldierMovingBack();
        break;
    case 2:
        SoldierRandomRun();
        break;
    default:
        break;
    }
}

bool StatesRun::MoveToward(engine::Vector3 goal)
{
    const engine::Vector3 here = soldier->LocalPosition();
    const engine::Vector3 next = engine::Vector3::MoveTowards(here, goal, runSpeed * engine::Time::deltaTime());
    // A move with no change in x leaves his facing alone.
    if (next.x != here.x) {
        soldier->FaceTowardPositiveX(next.x > here.x);
    }
    soldier->SetLocalPosition(next);
    // The squared limit 1e-10 is a distance of 0.00001, which absorbs rounding.
    return (next - goal).SqrMagnitude() < 1e-10f;
}

void StatesRun::SoldierRun()
{
    WarControl& war = WarControl::Instance();
    const engine::Vector3 here = soldier->LocalPosition();
    // In this battle state there is nobody left to run at, so he mills about where he stands.
    if (war.state() == "WarStatesDead") {
        soldier->SetRandomRun(here, false);
        return;
    }
    // A target whose object is gone is dropped first, or PlaceOf would give its default vector as
    // the place to run to.
    if (soldier->targetEnemy != nullptr && soldier->targetEnemy->GetEntityObject() == nullptr) {
        soldier->targetEnemy = nullptr;
    }
    const bool left = soldier->side == kLeft;
    const HumanEntity* target = soldier->targetEnemy.get();
    const engine::Vector3 there = target != nullptr ? PlaceOf(*target) : engine::Vector3();
    // Only a target 100 or more units ahead is left alone. For a Left soldier at x 0, a target at
    // 90 is engaged and one at 150 is not; a target behind him is engaged at whatever distance.
    const bool engages =
        target != nullptr && (left ? here.x - there.x > -kEngageAhead : here.x - there.x < kEngageAhead);
    if (engages) {
        const float reach = soldier->hitDistance - 12;
        // The fight point lies 12 units inside his reach, on the side he comes from, at the
        // target's depth but his own height. With hitDistance 60 and a target at x 100, a soldier
        // coming from smaller x stops at 52.
        const engine::Vector3 fightPoint{here.x > there.x ? there.x + reach : there.x - reach, here.y, there.z};
        WarControl::ManPtr holder = war.GetLocationFlag(WarControl::GetLocationPositionX(fightPoint.x),
                                                        WarControl::GetLocationPositionY(fightPoint.z));
        // Another man holds that grid cell, so he mills about instead of two standing on one spot.
        // His own hold on the cell does not count.
        if (holder != nullptr && holder.get() != soldier) {
            soldier->SetRandomRun(engine::Vector3::Distance(here, fightPoint) < kMillNear ? here : fightPoint, false);
            return;
        }
        engine::Vector3 goal = fightPoint;
        // Only the walking goal is held to the field. For a target near the edge he arrives at the
        // clamped place, and OnFightPoint still gets the unclamped point.
        goal.x = std::clamp(goal.x, -kFieldHalfWidth, kFieldHalfWidth);
        if (MoveToward(goal)) {
            OnFightPoint(fightPoint);
        }
    } else {
        engine::Vector3 next = here;
        const float step = runSpeed * engine::Time::deltaTime();
        next.x = std::clamp(here.x + (left ? step : -step), -kFieldHalfWidth, kFieldHalfWidth);
        soldier->FaceTowardPositiveX(left);
        soldier->SetLocalPosition(next);
    }
    KeepWalking();
}

void StatesRun::OnFightPoint(engine::Vector3 fightPoint)
{
    const HumanEntity& target = *soldier->targetEnemy;
    if (target.manType != static_cast<int>(WarControl::ManType::General)) {
        soldier->CheckCanFight();
        return;
    }
    WarControl& war = WarControl::Instance();
    const float x = soldier->LocalPosition().x;
    const float generalX = PlaceOf(target).x;
    // True only when both main generals exist and stand more than 200 units apart; with either
    // missing, a frontal attack on a general is refused.
    const bool duelApart =
        war.leftGeneral != nullptr && war.rightGeneral != nullptr &&
        engine::Vector3::Distance(PlaceOf(*war.leftGeneral), PlaceOf(*war.rightGeneral)) > kDuelDistance;
    // Behind means past the general in the soldier's own direction of advance: a Left soldier at
    // 150 is behind a general at 100. Standing at exactly the same x is neither behind nor in
    // front, so he mills.
    const bool fromBehind = soldier->side == kLeft ? x > generalX : x < generalX;
    const bool fromFront = soldier->side == kLeft ? x < generalX : x > generalX;
    if (fromBehind || (fromFront && duelApart)) {
        soldier->CheckCanFight();
    } else {
        soldier->SetRandomRun(fightPoint, false);
    }
}

void StatesRun::KeepWalking()
{
    soldier->RangeSolidersFightCheck();
    // The check above, or the blow in OnFightPoint, may have put him in another state, whose
    // animation the walk must not replace.
    if (soldier->GetStateName() != "StatesRun") {
        return;
    }
    AnimationComponent* animation = soldier->GetAnimationComponent();
    const std::string& walk = soldier->m_animData != nullptr ? soldier->m_animData->Walk : std::string();
    // Started only when another animation is showing, so the walk is not restarted every frame.
    if (animation != nullptr && animation->currentAnimation() != walk) {
        soldier->PlayAnimationWalk();
    }
}

// He backs toward his own side without turning round or looking for a fight. Nothing here ends it:
// runState has to be changed from elsewhere.
void StatesRun::SoldierMovingBack()
{
    engine::Vector3 next = soldier->LocalPosition();
    const float step = runSpeed * engine::Time::deltaTime();
    next.x = std::clamp(next.x + (soldier->side == kLeft ? -step : step), -kMoveBackHalfWidth, kMoveBackHalfWidth);
    soldier->SetLocalPosition(next);
}

void StatesRun::SoldierRandomRun()
{
    const engine::Vector3 here = soldier->LocalPosition();
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(here, soldier->targetPosition, runSpeed * engine::Time::deltaTime());
    soldier->SetLocalPosition(next);
    if ((next - soldier->targetPosition).SqrMagnitude() >= 1e-10f) {
        return;
    }
    // On reaching the goal, a soldier still milling gets a new run about the same randomRunPos;
    // otherwise he returns to the normal run.
    if (soldier->isOnRandomRun) {
        soldier->SetRandomRun(soldier->randomRunPos, true);
    } else {
        soldier->SetRun();
    }
}

void StatesRun::OnGeneralRun()
{
    if (auto* general = dynamic_cast<GeneralControl*>(manEntity)) {
        general_conduct::OnGeneralRun(*general);
    }
}
