#pragma once

#include "data/DataCity.h"
#include "data/SheetReader.h"

// The reader of a scenario's cities ("Config/kq02/Times" N "_City"), keyed by NAME (records without one are dropped);
// a repeated key keeps the first record and logs the error "名字重复: " + key.
class XMLReadCity : public SheetReader<XMLReadCity, DataCity>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataCity> kRules{&DataCity::NAME, true,  SheetRepeat::KeepFirst,
                                                 "名字重复: ",    false, "城市名称不存在! key: "};
};
