#pragma once

#include "data/DataThingsWeapon.h"

// The sprite sequences of a horse: the same fields as a weapon's, read from the sheet the same way.
struct DataThingsHorse : DataThingsWeapon
{
};
