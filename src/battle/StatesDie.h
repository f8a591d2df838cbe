#pragma once

#include "framework/StateBase.h"

class HumanEntity;
class SoldierControl;

// A man of the battle falling: the death animation and a bounce backward in game time; a soldier then fades and
// his object goes, 2.6 s after his fall began. Final.
class StatesDie : public StateBase
{
public:
    explicit StatesDie(Entity* entity);

    void OnEnter() override;
    void SoldierDeath();
    void SoldierDisappear();
    // A general's fall with his weapon and horse, which ends the duel; left to the generals.
    void GeneralDeath();

    HumanEntity* manEntity = nullptr;
    SoldierControl* soldier = nullptr;
};
