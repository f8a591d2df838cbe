#pragma once

#include "data/DataThingsWeapon.h"

#include <span>
#include <string>

// The sprite sequences of a battle general's body: a weapon's sequences and the victory pose.
struct DataThingsGeneral : DataThingsWeapon
{
    using SheetBase = DataThingsWeapon;

    std::string Win;

    // The fields read from the sheet after the weapon's, in order.
    static std::span<const SheetField<DataThingsGeneral>> SheetFields();
};

inline std::span<const SheetField<DataThingsGeneral>> DataThingsGeneral::SheetFields()
{
    static constexpr SheetField<DataThingsGeneral> kFields[] = {
        SheetTextField<&DataThingsGeneral::Win>("Win"),
    };
    return kFields;
}
