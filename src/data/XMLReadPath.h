#pragma once

#include "data/DataPath.h"
#include "data/SheetReader.h"

// The reader of a scenario's roads ("Config/kq02/Times" N "_Path"), keyed by each road's 1-based node position,
// which cannot repeat.
class XMLReadPath : public SheetReader<XMLReadPath, DataPath>
{
public:
    using SheetReader::SheetReader;
    // An empty table, for the roads of a save.
    XMLReadPath() = default;

    static constexpr SheetRules<DataPath> kRules{&DataPath::Sequence,   false, SheetRepeat::Fail,   nullptr, false,
                                                 "路径ID不存在! key: ", false, &DataPath::Sequence, 1};
};
