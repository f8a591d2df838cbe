#pragma once

#include "data/SheetField.h"

#include <optional>
#include <span>
#include <string>

// A city of a scenario's city sheet.
struct DataCity
{
    // The key.
    std::string NAME;
    // The owner's name; not a king of the scenario gives an unowned city.
    std::string KING;
    // The governor.
    std::string MAJOR;
    // The strategist.
    std::string WISE;
    std::string POPULATION;
    std::string DEFENSE;
    std::string MONEY;
    // The map position, "x,y".
    std::string POS;
    std::string FLAGPOS;
    // 0 marks a city of level 0.
    std::string RATE;
    std::string FLAGS;
    // The city's own map picture; none when the sheet has no such attribute.
    std::optional<std::string> SHAPE;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataCity>> SheetFields();
};

inline std::span<const SheetField<DataCity>> DataCity::SheetFields()
{
    static constexpr SheetField<DataCity> kFields[] = {
        SheetTextField<&DataCity::NAME>("NAME"),
        SheetTextField<&DataCity::KING>("KING"),
        SheetTextField<&DataCity::MAJOR>("MAJOR"),
        SheetTextField<&DataCity::WISE>("WISE"),
        SheetTextField<&DataCity::POPULATION>("POPULATION"),
        SheetTextField<&DataCity::DEFENSE>("DEFENSE"),
        SheetTextField<&DataCity::MONEY>("MONEY"),
        SheetTextField<&DataCity::POS>("POS"),
        SheetTextField<&DataCity::FLAGPOS>("FLAGPOS"),
        SheetTextField<&DataCity::RATE>("RATE"),
        SheetTextField<&DataCity::FLAGS>("FLAGS"),
        SheetOptionalField<&DataCity::SHAPE>("SHAPE"),
    };
    return kFields;
}
