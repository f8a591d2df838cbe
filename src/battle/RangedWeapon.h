#pragma once

#include "battle/WarControl.h"
#include "data/DataThingsThrownWeapon.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

// A shot in flight: straight along x at 500 units per second of game time, at its depth. The first cell it
// enters that holds an enemy runs the soldiers' hit check there and ends it; without one it goes at the field's
// edge or after 1000 units.
class RangedWeapon : public engine::Component
{
public:
    void Init(WarControl::Side side, WarControl::Side direction, const std::string& force,
              std::shared_ptr<DataThingsThrownWeapon> data, engine::Vector3 pos);

    WarControl::Side side = WarControl::Side::None;
    WarControl::Side dir = WarControl::Side::None;
    std::string force;
    std::shared_ptr<DataThingsThrownWeapon> data;
    float orgPosX = 0;
    float speed = 500;
    engine::Vector3 offset{-20, 50, 0};

protected:
    void Update() override;
};
