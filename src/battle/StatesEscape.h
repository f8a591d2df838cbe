#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle fleeing to his own edge at 80 units per second; a soldier who reaches it leaves the field.
class StatesEscape : public StateBase
{
public:
    explicit StatesEscape(Entity* entity);

    void OnEnter() override;
    void Update() override;
    void OnSoldierRestreat();
    // A general's retreat, which ends the duel at the edge; left to the generals.
    void OnGeneralRetreat();

    HumanEntity* manEntity = nullptr;
    SoldierControl* soldier = nullptr;
    engine::Ref<engine::Transform> transform;
    float runSpeed = 80;
};
