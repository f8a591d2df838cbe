#pragma once

#include "data/DataTerrain.h"
#include "data/SheetReader.h"

// The reader of the battlefield terrains ("Config/kq02/Terrain"), keyed by Sequence; a repeated key fails the load.
class XMLReadTerrain : public SheetReader<XMLReadTerrain, DataTerrain>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataTerrain> kRules{&DataTerrain::Sequence, false, SheetRepeat::Fail, nullptr, false,
                                                    "地形ID不存在! key: "};
};
