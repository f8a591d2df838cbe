#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// A road of a scenario's road sheet.
struct DataPath
{
    // The 1-based position of the record's node among all child nodes of the sheet; the key.
    std::string Sequence;
    std::string Start;
    std::string End;
    // "30000" marks a road that the route search does not enter.
    std::string Length;
    // The road points from Start to End, "x,y" pairs between single spaces.
    std::string Point;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataPath>> SheetFields();
};

inline std::span<const SheetField<DataPath>> DataPath::SheetFields()
{
    static constexpr SheetField<DataPath> kFields[] = {
        SheetTextField<&DataPath::Start>("Start"),
        SheetTextField<&DataPath::End>("End"),
        SheetTextField<&DataPath::Length>("Length"),
        SheetTrimmedField<&DataPath::Point>("Point"),
    };
    return kFields;
}
