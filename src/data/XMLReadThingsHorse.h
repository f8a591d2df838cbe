#pragma once

#include "data/DataThingsHorse.h"
#include "data/SheetReader.h"

// The reader of the horses' sprites ("Config/kq02/Things_Horse"), keyed by Sequence; a repeated key fails the load.
class XMLReadThingsHorse : public SheetReader<XMLReadThingsHorse, DataThingsHorse>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsHorse> kRules{
        &DataThingsHorse::Sequence, false, SheetRepeat::Fail, nullptr, false, "战马名字不存在! key: "};
};
