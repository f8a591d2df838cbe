#pragma once

#include "data/DataThingsSoldier.h"
#include "data/SheetReader.h"

// The reader of the soldiers' sprites ("Config/kq02/Things_Soldier"), keyed by Sequence; a repeated key keeps the
// first record and logs the key as a plain message.
class XMLReadThingsSoldier : public SheetReader<XMLReadThingsSoldier, DataThingsSoldier>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsSoldier> kRules{
        &DataThingsSoldier::Sequence, false, SheetRepeat::KeepFirst, nullptr, true, "士兵模型ID不存在! key: "};
};
