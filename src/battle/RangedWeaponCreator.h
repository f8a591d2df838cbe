#pragma once

#include "battle/WarControl.h"
#include "data/DataThingsThrownWeapon.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

class RangedWeapon;

// Makes the projectiles of the archers' shots under the battle scene's man root.
class RangedWeaponCreator : public Singleton<RangedWeaponCreator>
{
public:
    // A projectile of the shooter's side flying from `pos` in `direction`, looping the flight frames of `data`
    // (none when there is no row); the projectile's component.
    RangedWeapon* SetRangedWeapon(WarControl::Side side, WarControl::Side direction, const std::string& force,
                                  const std::shared_ptr<DataThingsThrownWeapon>& data, engine::Vector3 pos);
};
