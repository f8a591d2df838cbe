#pragma once

#include "data/DataKing.h"
#include "data/SheetReader.h"

// The reader of a scenario's kings ("Config/kq02/Times" N "_King"), keyed by NAME (records without one are dropped); a
// repeated key keeps the first record and logs the error "君主名字重复: " + key.
class XMLReadKing : public SheetReader<XMLReadKing, DataKing>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataKing> kRules{
        &DataKing::NAME,  true, SheetRepeat::KeepFirst, "君主名字重复: ", false, "君主名字不存在! key: ", false,
        &DataKing::Index, 0};
};
