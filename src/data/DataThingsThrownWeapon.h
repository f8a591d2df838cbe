/*
 * Holds one projectile record as text and gives a reader the table that maps sheet names to its
 * members. Nothing is parsed at this level: even Life stays a string, and whoever uses it has to
 * convert it.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a projectile.
struct DataThingsThrownWeapon
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Life;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string Wait;
    std::string Death;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsThrownWeapon>> SheetFields();
};

inline std::span<const SheetField<DataThingsThrownWeapon>> DataThingsThrownWeapon::SheetFields()
{
    // The table lives for the whole program, so callers may keep the span. An entry left out would
    // leave its member at the empty string it starts with.
    static constexpr SheetField<DataThingsThrownWeapon> kFields[] = {
        SheetTextField<&DataThingsThrownWeapon::Sequence>("Sequence"),
        SheetTextField<&DataThingsThrownWeapon::Type>("Type"),
        SheetTextField<&DataThingsThrownWeapon::Space>("Space"),
        SheetTextField<&DataThingsThrownWeapon::Life>("Life"),
        SheetTextField<&DataThingsThrownWeapon::Flags>("Flags"),
        SheetTextField<&DataThingsThrownWeapon::Process>("Process"),
        SheetTextField<&DataThingsThrownWeapon::Directory>("Directory"),
        SheetTextField<&DataThingsThrownWeapon::Wait>("Wait"),
        SheetTextField<&DataThingsThrownWeapon::Death>("Death"),
    };
    return kFields;
}
