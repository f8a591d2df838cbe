#pragma once

#include "framework/StateBase.h"

class HumanEntity;

// A man of the battle in pain: the pain animation, whose end returns him to fleeing, running or standing.
class StatesHit : public StateBase
{
public:
    explicit StatesHit(Entity* entity);

    void OnEnter() override;
    void OnFinish();

    HumanEntity* manEntity = nullptr;
};
