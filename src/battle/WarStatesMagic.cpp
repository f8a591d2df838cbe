/*
 * Passes each step on to the shared strategist skill control.
 */
#include "battle/WarStatesMagic.h"

#include "skills/WiseControl.h"

void WarStatesMagic::Update()
{
    WiseControl::Instance().Update();
}
