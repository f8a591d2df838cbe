#pragma once

#include "data/SheetField.h"
#include "engine/core/Vector.h"

#include <span>
#include <string>

// A terrain colour of the world map.
struct DataTerrainColor
{
    // The terrain number.
    std::string Sequence;
    std::string Name;
    // The colour "r,g,b", channels 0 to 255.
    engine::Vector3 Color;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataTerrainColor>> SheetFields();
};

inline std::span<const SheetField<DataTerrainColor>> DataTerrainColor::SheetFields()
{
    static constexpr SheetField<DataTerrainColor> kFields[] = {
        SheetTextField<&DataTerrainColor::Sequence>("Sequence"),
        SheetTextField<&DataTerrainColor::Name>("Name"),
        SheetPointField<&DataTerrainColor::Color>("Color"),
    };
    return kFields;
}
