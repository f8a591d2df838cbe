#pragma once

#include "data/DataTerrainColor.h"
#include "data/SheetReader.h"

// The reader of the terrain colours of the world map ("Config/Extend/TerrainColor"), keyed by Sequence; a repeated key
// fails the load.
class XMLReadTerrainColor : public SheetReader<XMLReadTerrainColor, DataTerrainColor>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataTerrainColor> kRules{
        &DataTerrainColor::Sequence, false, SheetRepeat::Fail, nullptr, false, "地形颜色ID不存在! key: "};
};
