#pragma once

#include "data/DataGeneral.h"
#include "data/SheetReader.h"

#include <span>
#include <string>
#include <string_view>

// The reader of a scenario's generals ("Config/kq02/Times" N "_General"), keyed by NAME (records without one are
// dropped); a later record replaces an earlier one of the same name. A general whose UseForce is not a troop type
// gets one troop type, drawn at random, as both Force and UseForce.
class XMLReadGeneral : public SheetReader<XMLReadGeneral, DataGeneral>
{
public:
    // `forceKeys`: the keys of the troop-type table, in its order.
    XMLReadGeneral(std::string_view path, std::span<const std::string> forceKeys);
    XMLReadGeneral(const SheetText& sheet, std::span<const std::string> forceKeys);

    // Gives a general whose UseForce is none of `forceKeys` the key at a uniform random position of them (the empty
    // text when there are none) as both Force and UseForce.
    static void RepairForce(DataGeneral& general, std::span<const std::string> forceKeys);

    static constexpr SheetRules<DataGeneral> kRules{&DataGeneral::NAME,     true, SheetRepeat::Replace, nullptr, false,
                                                    "武将名字不存在! key: "};
};
