#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle on the move: a soldier runs at his target, falls back or mills about a point by his
// runState; a general advances on the enemy general.
class StatesRun : public StateBase
{
public:
    explicit StatesRun(Entity* entity);

    void OnEnter() override;
    void Update() override;
    void SoldierRun();
    void SoldierMovingBack();
    void SoldierRandomRun();
    // A general's advance; left to the generals.
    void OnGeneralRun();

    HumanEntity* manEntity = nullptr;
    SoldierControl* soldier = nullptr;
    engine::Ref<engine::Transform> transform;
    float runSpeed = 80;

private:
    // Moves him toward `goal` without overshooting and turns him the way he moved; true once he stands there.
    bool MoveToward(engine::Vector3 goal);
    // At the fight point: a blow, or a mill about it when he would meet a general from the front in a duel.
    void OnFightPoint(engine::Vector3 fightPoint);
    void KeepWalking();
};
