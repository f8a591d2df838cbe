/*
 * Holds one skill effect record as unconverted text, with a table that links each member to the
 * sheet name it is read from.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a skill effect.
struct DataThingsMagic
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    std::string Flags;
    std::string Process;
    std::string Directory;
    std::string Wait;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsMagic>> SheetFields();
};

inline std::span<const SheetField<DataThingsMagic>> DataThingsMagic::SheetFields()
{
    // Each entry binds a member pointer to a name, so renaming a member leaves the sheet name
    // alone; only the quoted text has to agree with the sheet.
    static constexpr SheetField<DataThingsMagic> kFields[] = {
        SheetTextField<&DataThingsMagic::Sequence>("Sequence"),
        SheetTextField<&DataThingsMagic::Type>("Type"),
        SheetTextField<&DataThingsMagic::Space>("Space"),
        SheetTextField<&DataThingsMagic::Flags>("Flags"),
        SheetTextField<&DataThingsMagic::Process>("Process"),
        SheetTextField<&DataThingsMagic::Directory>("Directory"),
        SheetTextField<&DataThingsMagic::Wait>("Wait"),
    };
    return kFields;
}
