#pragma once

#include "data/DataThingsWeapon.h"
#include "data/SheetReader.h"

// The reader of the weapons' sprites ("Config/kq02/Things_Weapon"), keyed by Sequence; a repeated key fails the load.
class XMLReadThingsWeapon : public SheetReader<XMLReadThingsWeapon, DataThingsWeapon>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsWeapon> kRules{
        &DataThingsWeapon::Sequence, false, SheetRepeat::Fail, nullptr, false, "武器模型ID不存在! key: "};
};
