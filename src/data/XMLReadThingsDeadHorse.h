#pragma once

#include "data/DataThingsDeadHorse.h"
#include "data/SheetReader.h"

// The reader of the fallen horses' sprites ("Config/kq02/Things_DeadHorse"), keyed by Sequence; a repeated key fails
// the load.
class XMLReadThingsDeadHorse : public SheetReader<XMLReadThingsDeadHorse, DataThingsDeadHorse>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsDeadHorse> kRules{
        &DataThingsDeadHorse::Sequence, false, SheetRepeat::Fail, nullptr, false, "士兵马匹ID不存在! key: "};
};
