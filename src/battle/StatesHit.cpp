/*
 * Plays the pain animation on entry and has HumanEntity::OnPainFinish follow it.
 */
#include "battle/StatesHit.h"

#include "battle/HumanEntity.h"

StatesHit::StatesHit(Entity* entity) : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)) {}

void StatesHit::OnEnter()
{
    manEntity->PlayAnimationPain();
    manEntity->FinishAfterAnimation(&HumanEntity::OnPainFinish);
}

// Ends the pain through the same exit, without waiting for the animation.
void StatesHit::OnFinish()
{
    manEntity->OnPainFinish();
}
