/*
 * Holds one strategist skill as text, levels included, and maps each member to its sheet name.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// A strategist skill.
struct DataWise
{
    std::string Sequence;
    std::string Execute;
    // Separate from Level below: the two are read from different sheet names.
    std::string WiseLevel;
    std::string NAME;
    std::string ATTRIB;
    std::string Level;
    std::string ACTIVE;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataWise>> SheetFields();
};

inline std::span<const SheetField<DataWise>> DataWise::SheetFields()
{
    // The mixed capitals in the quoted names belong to the sheet; the array is static because a
    // span of it is returned.
    static constexpr SheetField<DataWise> kFields[] = {
        SheetTextField<&DataWise::Sequence>("Sequence"),   SheetTextField<&DataWise::Execute>("Execute"),
        SheetTextField<&DataWise::WiseLevel>("WiseLevel"), SheetTextField<&DataWise::NAME>("NAME"),
        SheetTextField<&DataWise::ATTRIB>("ATTRIB"),       SheetTextField<&DataWise::Level>("Level"),
        SheetTextField<&DataWise::ACTIVE>("ACTIVE"),
    };
    return kFields;
}
