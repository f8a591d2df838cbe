/*
 * Describes a skill record, held entirely as text, and the table that ties each sheet attribute to
 * its member.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// A general skill.
struct DataMagic
{
    std::string Sequence;
    std::string NAME;
    std::string MP;
    std::string POWER;
    std::string ATTACK;
    std::string SCRIPT;
    std::string ATTRIB;
    std::string TITLE;
    std::string NOTE;
    std::string ACTIVE;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataMagic>> SheetFields();
};

inline std::span<const SheetField<DataMagic>> DataMagic::SheetFields()
{
    // The strings are the sheet's attribute names and keep its capitals, NAME here but Name in
    // DataItem. A new attribute needs a member and an entry; the static array keeps the returned
    // span valid after the call.
    static constexpr SheetField<DataMagic> kFields[] = {
        SheetTextField<&DataMagic::Sequence>("Sequence"),
        SheetTextField<&DataMagic::NAME>("NAME"),
        SheetTextField<&DataMagic::MP>("MP"),
        SheetTextField<&DataMagic::POWER>("POWER"),
        SheetTextField<&DataMagic::ATTACK>("ATTACK"),
        SheetTextField<&DataMagic::SCRIPT>("SCRIPT"),
        SheetTextField<&DataMagic::ATTRIB>("ATTRIB"),
        SheetTextField<&DataMagic::TITLE>("TITLE"),
        SheetTextField<&DataMagic::NOTE>("NOTE"),
        SheetTextField<&DataMagic::ACTIVE>("ACTIVE"),
    };
    return kFields;
}
