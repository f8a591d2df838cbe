/*
 * Holds the text of one weapon record and the table that maps sheet names to its members. The
 * struct is also the base of DataThingsGeneral, which adds a victory pose with a table of its own,
 * and of DataThingsHorse, which adds nothing and so inherits SheetFields as it is. A member added,
 * renamed or dropped here therefore changes all three kinds of record.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a weapon.
struct DataThingsWeapon
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string First;
    std::string Wait;
    std::string Walk;
    // The first attack carries no number and the next is Attack2, so there is no Attack1; code
    // that builds these names from a counter has to treat the first one apart. The spells and
    // shots do start at 1.
    std::string Attack;
    std::string Attack2;
    std::string Attack3;
    std::string Attack4;
    std::string Attack5;
    std::string Attack6;
    std::string Attack7;
    std::string Attack8;
    std::string Spell1;
    std::string Spell2;
    std::string Shot1;
    std::string Shot2;
    std::string Shot3;
    std::string Defense;
    std::string Pain;
    std::string Death;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsWeapon>> SheetFields();
};

inline std::span<const SheetField<DataThingsWeapon>> DataThingsWeapon::SheetFields()
{
    // The entries point to members of DataThingsWeapon even when the table is reached through a
    // derived type. A derived struct with further members needs a second table for them, as
    // DataThingsGeneral has for Win.
    static constexpr SheetField<DataThingsWeapon> kFields[] = {
        SheetTextField<&DataThingsWeapon::Sequence>("Sequence"),
        SheetTextField<&DataThingsWeapon::Type>("Type"),
        SheetTextField<&DataThingsWeapon::Space>("Space"),
        SheetTextField<&DataThingsWeapon::Flags>("Flags"),
        SheetTextField<&DataThingsWeapon::Process>("Process"),
        SheetTextField<&DataThingsWeapon::Directory>("Directory"),
        SheetTextField<&DataThingsWeapon::First>("First"),
        SheetTextField<&DataThingsWeapon::Wait>("Wait"),
        SheetTextField<&DataThingsWeapon::Walk>("Walk"),
        SheetTextField<&DataThingsWeapon::Attack>("Attack"),
        SheetTextField<&DataThingsWeapon::Attack2>("Attack2"),
        SheetTextField<&DataThingsWeapon::Attack3>("Attack3"),
        SheetTextField<&DataThingsWeapon::Attack4>("Attack4"),
        SheetTextField<&DataThingsWeapon::Attack5>("Attack5"),
        SheetTextField<&DataThingsWeapon::Attack6>("Attack6"),
        SheetTextField<&DataThingsWeapon::Attack7>("Attack7"),
        SheetTextField<&DataThingsWeapon::Attack8>("Attack8"),
        SheetTextField<&DataThingsWeapon::Spell1>("Spell1"),
        SheetTextField<&DataThingsWeapon::Spell2>("Spell2"),
        SheetTextField<&DataThingsWeapon::Shot1>("Shot1"),
        SheetTextField<&DataThingsWeapon::Shot2>("Shot2"),
        SheetTextField<&DataThingsWeapon::Shot3>("Shot3"),
        SheetTextField<&DataThingsWeapon::Defense>("Defense"),
        SheetTextField<&DataThingsWeapon::Pain>("Pain"),
        SheetTextField<&DataThingsWeapon::Death>("Death"),
    };
    return kFields;
}
