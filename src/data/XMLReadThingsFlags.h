#pragma once

#include "data/DataThingsFlags.h"
#include "data/SheetReader.h"

// The reader of the banners' sprites ("Config/kq02/Things_Flags"), keyed by Sequence; a repeated key fails the load.
class XMLReadThingsFlags : public SheetReader<XMLReadThingsFlags, DataThingsFlags>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsFlags> kRules{
        &DataThingsFlags::Sequence, false, SheetRepeat::Fail, nullptr, false, "旗帜ID不存在! key: "};
};
