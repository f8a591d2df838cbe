/*
 * Halves the engine's time scale as a general's fall begins.
 */
#include "battle/WarStatesDead.h"

#include "engine/core/Time.h"

void WarStatesDead::OnEnter()
{
    engine::Time::SetTimeScale(0.5f);
}
