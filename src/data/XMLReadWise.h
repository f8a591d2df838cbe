#pragma once

#include "data/DataWise.h"
#include "data/SheetReader.h"

// The reader of the strategist skills ("Config/kq02/Wise"), keyed by Sequence; a later record replaces an earlier one
// of the same key.
class XMLReadWise : public SheetReader<XMLReadWise, DataWise>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataWise> kRules{&DataWise::Sequence,    false, SheetRepeat::Replace, nullptr, false,
                                                 "军师技ID不存在! key: "};
};
