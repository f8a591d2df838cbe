#pragma once

#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle held by a skill: a soldier stands frozen for 5 s of running battle; a general is animated
// by the skill itself.
class StatesMagic : public StateBase
{
public:
    explicit StatesMagic(Entity* entity);

    void OnEnter() override;
    void Update() override;

    HumanEntity* manEntity = nullptr;
    SoldierControl* soldier = nullptr;
    float timeTick = 0;
};
