#pragma once

#include "data/SheetField.h"

#include <optional>
#include <span>
#include <string>

// A scenario's header, the single record of its system sheet; a field is none when the sheet has no child of its name.
struct DataTimesSystem
{
    std::optional<std::string> TIME;
    std::optional<std::string> YEAR;
    std::optional<std::string> TotalKing;
    std::optional<std::string> TotalGeneral;
    std::optional<std::string> TotalCity;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataTimesSystem>> SheetFields();
};

inline std::span<const SheetField<DataTimesSystem>> DataTimesSystem::SheetFields()
{
    static constexpr SheetField<DataTimesSystem> kFields[] = {
        SheetOptionalField<&DataTimesSystem::TIME>("TIME"),
        SheetOptionalField<&DataTimesSystem::YEAR>("YEAR"),
        SheetOptionalField<&DataTimesSystem::TotalKing>("TotalKing"),
        SheetOptionalField<&DataTimesSystem::TotalGeneral>("TotalGeneral"),
        SheetOptionalField<&DataTimesSystem::TotalCity>("TotalCity"),
    };
    return kFields;
}
