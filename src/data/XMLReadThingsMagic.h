#pragma once

#include "data/DataThingsMagic.h"
#include "data/SheetReader.h"

// The reader of the skill effects' sprites ("Config/kq02/Things_Magic"), keyed by Sequence; a later record replaces an
// earlier one of the same key.
class XMLReadThingsMagic : public SheetReader<XMLReadThingsMagic, DataThingsMagic>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsMagic> kRules{
        &DataThingsMagic::Sequence, false, SheetRepeat::Replace, nullptr, false, "魔法模型不存在! key: "};
};
