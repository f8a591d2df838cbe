/*
 * Gathers the text of one soldier record, from its general settings to one entry per action, and
 * lists the members with their sheet names. The table is the sole link between struct and sheet
 * here, so the two are to be changed together.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a soldier.
struct DataThingsSoldier
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string Wait;
    std::string Walk;
    std::string Attack;
    std::string Win;
    std::string Defense;
    std::string Death;
    std::string Pain;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsSoldier>> SheetFields();
};

inline std::span<const SheetField<DataThingsSoldier>> DataThingsSoldier::SheetFields()
{
    // Death stands before Pain here, whereas DataThingsWeapon lists Pain first; code that goes by
    // position cannot treat the two tables alike. The array is static because the caller receives
    // only a view of it.
    static constexpr SheetField<DataThingsSoldier> kFields[] = {
        SheetTextField<&DataThingsSoldier::Sequence>("Sequence"),
        SheetTextField<&DataThingsSoldier::Type>("Type"),
        SheetTextField<&DataThingsSoldier::Space>("Space"),
        SheetTextField<&DataThingsSoldier::Flags>("Flags"),
        SheetTextField<&DataThingsSoldier::Process>("Process"),
        SheetTextField<&DataThingsSoldier::Directory>("Directory"),
        SheetTextField<&DataThingsSoldier::Wait>("Wait"),
        SheetTextField<&DataThingsSoldier::Walk>("Walk"),
        SheetTextField<&DataThingsSoldier::Attack>("Attack"),
        SheetTextField<&DataThingsSoldier::Win>("Win"),
        SheetTextField<&DataThingsSoldier::Defense>("Defense"),
        SheetTextField<&DataThingsSoldier::Death>("Death"),
        SheetTextField<&DataThingsSoldier::Pain>("Pain"),
    };
    return kFields;
}
