/*
 * Holds one world-map army record as text, including separate entries for winning and losing, and
 * maps each member to its sheet name for a reader to walk.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a world-map army.
struct DataThingsTroop
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    // Capitals as in DataThingsFlags; the table below repeats this spelling in its quoted name.
    std::string FLAGS;
    std::string Process;
    std::string Directory;
    std::string Wait;
    std::string Walk;
    std::string Win;
    std::string Lose;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsTroop>> SheetFields();
};

inline std::span<const SheetField<DataThingsTroop>> DataThingsTroop::SheetFields()
{
    // Built at compile time and kept static, so that a call costs no allocation and the span does
    // not dangle.
    static constexpr SheetField<DataThingsTroop> kFields[] = {
        SheetTextField<&DataThingsTroop::Sequence>("Sequence"),
        SheetTextField<&DataThingsTroop::Type>("Type"),
        SheetTextField<&DataThingsTroop::Space>("Space"),
        SheetTextField<&DataThingsTroop::FLAGS>("FLAGS"),
        SheetTextField<&DataThingsTroop::Process>("Process"),
        SheetTextField<&DataThingsTroop::Directory>("Directory"),
        SheetTextField<&DataThingsTroop::Wait>("Wait"),
        SheetTextField<&DataThingsTroop::Walk>("Walk"),
        SheetTextField<&DataThingsTroop::Win>("Win"),
        SheetTextField<&DataThingsTroop::Lose>("Lose"),
    };
    return kFields;
}
