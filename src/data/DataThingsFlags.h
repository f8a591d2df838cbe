/*
 * Holds one banner record as text and pairs each member with its sheet name through SheetFields.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// The sprite sequences of a banner.
struct DataThingsFlags
{
    std::string Sequence;
    std::string Type;
    std::string Space;
    // In capitals here and in the table's text, as in DataThingsTroop, while DataThingsMagic uses
    // Flags; the quoted name has to follow the sheet's own spelling.
    std::string FLAGS;
    std::string Process;
    std::string Directory;
    std::string Wait;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsFlags>> SheetFields();
};

inline std::span<const SheetField<DataThingsFlags>> DataThingsFlags::SheetFields()
{
    // The span returned below points into this array, so it must stay static.
    static constexpr SheetField<DataThingsFlags> kFields[] = {
        SheetTextField<&DataThingsFlags::Sequence>("Sequence"),
        SheetTextField<&DataThingsFlags::Type>("Type"),
        SheetTextField<&DataThingsFlags::Space>("Space"),
        SheetTextField<&DataThingsFlags::FLAGS>("FLAGS"),
        SheetTextField<&DataThingsFlags::Process>("Process"),
        SheetTextField<&DataThingsFlags::Directory>("Directory"),
        SheetTextField<&DataThingsFlags::Wait>("Wait"),
    };
    return kFields;
}
