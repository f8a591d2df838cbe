#pragma once

#include "framework/StateBase.h"

class ArmyControl;

// A state of an army on the map; it reaches its army through the entity it was made for.
class ArmyStateBase : public StateBase
{
public:
    explicit ArmyStateBase(ArmyControl* army);

    ArmyControl* GetArmyControl() const;

protected:
    // Counts the seconds down in scaled time; at 0 or less the army walks on.
    void WalkOnAfter(float& timeTick);

private:
    ArmyControl* m_army;
};
