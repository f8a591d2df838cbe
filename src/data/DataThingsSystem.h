#pragma once

#include "data/SheetField.h"

#include <optional>
#include <span>
#include <string>

// The header of the object list; nothing loads it.
struct DataThingsSystem
{
    std::optional<std::string> TotalObjectDefine;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataThingsSystem>> SheetFields();
};

inline std::span<const SheetField<DataThingsSystem>> DataThingsSystem::SheetFields()
{
    static constexpr SheetField<DataThingsSystem> kFields[] = {
        SheetOptionalField<&DataThingsSystem::TotalObjectDefine>("TotalObjectDefine"),
    };
    return kFields;
}
