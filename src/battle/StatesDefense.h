#pragma once

#include "framework/StateBase.h"

class HumanEntity;

// A man of the battle parrying: the defence animation, whose end returns him to what he was doing.
class StatesDefense : public StateBase
{
public:
    explicit StatesDefense(Entity* entity);

    void OnEnter() override;

    HumanEntity* manEntity = nullptr;
};
