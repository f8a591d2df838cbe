#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// A king of a scenario's king sheet.
struct DataKing
{
    // The king's name, the key; the king is also a general of this name.
    std::string NAME;
    // The flag number of the king's banner (an integer).
    std::string FLAGNUM;
    std::string SELECT;
    std::string Type;
    // The 0-based position of the record's node among all child nodes of the sheet; orders every king list.
    std::string Index;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataKing>> SheetFields();
};

inline std::span<const SheetField<DataKing>> DataKing::SheetFields()
{
    static constexpr SheetField<DataKing> kFields[] = {
        SheetTextField<&DataKing::NAME>("NAME"),
        SheetTextField<&DataKing::FLAGNUM>("FLAGNUM"),
        SheetTextField<&DataKing::SELECT>("SELECT"),
        SheetTextField<&DataKing::Type>("Type"),
    };
    return kFields;
}
