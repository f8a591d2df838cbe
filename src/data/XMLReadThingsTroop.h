#pragma once

#include "data/DataThingsTroop.h"
#include "data/SheetReader.h"

// The reader of the world-map armies' sprites ("Config/kq02/Things_Troop"), keyed by Sequence; a repeated key fails
// the load.
class XMLReadThingsTroop : public SheetReader<XMLReadThingsTroop, DataThingsTroop>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsTroop> kRules{
        &DataThingsTroop::Sequence, false, SheetRepeat::Fail, nullptr, false, "大地图部队ID不存在! key: "};
};
