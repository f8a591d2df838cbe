#pragma once

#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle standing: he strikes an enemy in reach, an archer looks for a target in range, and the
// Left main general decides when his army advances or flees.
class StatesIdle : public StateBase
{
public:
    explicit StatesIdle(Entity* entity);

    void OnEnter() override;
    void Update() override;
    // The Left main general's decisions; left to the generals.
    void OnGeneralIdle();

    HumanEntity* humanEntity = nullptr;
    float leftGeneralIdleTime = 0;
    float timeTick = 0;

private:
    SoldierControl* m_soldier = nullptr;
};
