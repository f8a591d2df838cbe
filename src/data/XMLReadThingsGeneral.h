#pragma once

#include "data/DataThingsGeneral.h"
#include "data/SheetReader.h"

// The reader of the battle generals' body sprites ("Config/kq02/Things_General"), keyed by Sequence; a repeated key
// fails the load.
class XMLReadThingsGeneral : public SheetReader<XMLReadThingsGeneral, DataThingsGeneral>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsGeneral> kRules{
        &DataThingsGeneral::Sequence, false, SheetRepeat::Fail, nullptr, false, "武将模型ID不存在! key: "};
};
