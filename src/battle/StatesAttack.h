#pragma once

#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle striking: after his cool-down, one attack animation per entry; its end leaves the state.
class StatesAttack : public StateBase
{
public:
    explicit StatesAttack(Entity* entity);

    void OnEnter() override;
    void Update() override;
    // A general's cool-down by his strength; left to the generals.
    void OnGeneralCoolDown();
    // A general's special kill in place of his attack: true when one started; left to the generals.
    bool OnGeneralSpecialKill();
    // The Left general's assault timer; left to the generals.
    void OnGeneralAssaultTimer();

    HumanEntity* manEntity = nullptr;
    SoldierControl* soldier = nullptr;
    bool m_isAttack = false;
    float timeCoolDownTick = 0;
    float leftGeneralIdleTime = 0;
    float timeTick = 0;

private:
    void SoldierCoolDown();
};
