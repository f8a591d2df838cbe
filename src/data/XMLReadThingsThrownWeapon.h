#pragma once

#include "data/DataThingsThrownWeapon.h"
#include "data/SheetReader.h"

// The reader of the projectiles' sprites ("Config/kq02/Things_ThrownWeapon"), keyed by Sequence; a repeated key fails
// the load.
class XMLReadThingsThrownWeapon : public SheetReader<XMLReadThingsThrownWeapon, DataThingsThrownWeapon>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsThrownWeapon> kRules{
        &DataThingsThrownWeapon::Sequence, false, SheetRepeat::Fail, nullptr, false, "远程武器模型不存在! key: "};
};
