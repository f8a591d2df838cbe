#pragma once

#include "data/DataMagic.h"
#include "data/SheetReader.h"

// The reader of the general skills ("Config/kq02/Magic"), keyed by Sequence; a later record replaces an earlier one of
// the same key.
class XMLReadMagic : public SheetReader<XMLReadMagic, DataMagic>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataMagic> kRules{&DataMagic::Sequence,   false, SheetRepeat::Replace, nullptr, false,
                                                  "武将技ID不存在! key: "};
};
