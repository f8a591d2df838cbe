#pragma once

#include "engine/core/Component.h"

#include <memory>

class ArmyControl;

// Sits on an army's scene object and keeps the army's controller for as long as the object lives.
class ArmyEntityOwner : public engine::Component
{
public:
    std::shared_ptr<ArmyControl> m_army;
};
