/*
 * Plays the defence animation on entry and leaves the way out to HumanEntity::OnDefenseFinish, so
 * it needs no Update of its own.
 */
#include "battle/StatesDefense.h"

#include "battle/HumanEntity.h"

StatesDefense::StatesDefense(Entity* entity) : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)) {}

void StatesDefense::OnEnter()
{
    manEntity->PlayAnimationDefense();
    manEntity->FinishAfterAnimation(&HumanEntity::OnDefenseFinish);
}
