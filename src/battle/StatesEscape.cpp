/*
 * Moves a fleeing man toward his own side's edge, frame by frame. OnEnter marks him as escaping,
 * and Update then shifts a soldier along x until he passes the edge and is removed from the
 * battle, or passes a general to general_conduct.
 */
#include "battle/StatesEscape.h"

#include "battle/GeneralConduct.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// A fugitive past this x leaves the field.
constexpr float kEdge = 1088;

} // namespace

StatesEscape::StatesEscape(Entity* entity)
    : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)), soldier(dynamic_cast<SoldierControl*>(entity))
{
    if (engine::GameObject* go = entity != nullptr ? entity->GetEntityObject() : nullptr) {
        transform = go->GetTransform();
    }
}

void StatesEscape::OnEnter()
{
    // StatesIdle reads this flag and sends a general who falls back to idling here again.
    manEntity->isEscape = true;
    manEntity->isRunning = true;
    manEntity->PlayAnimationWalk();
}

void StatesEscape::Update()
{
    if (soldier != nullptr) {
        OnSoldierRestreat();
    } else {
        OnGeneralRetreat();
    }
}

void StatesEscape::OnSoldierRestreat()
{
    engine::Vector3 pos = soldier->LocalPosition();
    const bool left = soldier->side == static_cast<int>(WarControl::Side::Left);
    const float step = runSpeed * engine::Time::deltaTime();
    // Left flees toward -1088 and Right toward 1088; a frame of 0.02 s at speed 80 moves him 1.6
    // units.
    pos.x += left ? -step : step;
    soldier->SetLocalPosition(pos);
    if (left ? pos.x <= -kEdge : pos.x >= kEdge) {
        soldier->Destroy();
        WarControl::Instance().RemoveSolider(soldier);
    }
}

void StatesEscape::OnGeneralRetreat()
{
    if (auto* general = dynamic_cast<GeneralControl*>(manEntity)) {
        general_conduct::OnGeneralRetreat(*general);
    }
}
