#pragma once

#include "events/HistoricalEventsDefine.h"

#include <memory>
#include <string>
#include <vector>

// Events made by hand: a particular name, an entry holding a record, an event holding entries.
namespace EventEntries {

using HED = HistoricalEventsDefine;

inline HED::NameData Named(const std::string& value)
{
    return {1, value};
}

template <class R> HED::ConditionData Entry(R record)
{
    HED::ConditionData entry;
    entry.Type = static_cast<int32_t>(R::Kind);
    entry.Set(std::make_shared<R>(std::move(record)));
    return entry;
}

inline std::shared_ptr<HED::Data> Event(const std::string& name, std::vector<HED::ConditionData> entries)
{
    auto event = std::make_shared<HED::Data>();
    event->Name = name;
    event->ListCondition = std::move(entries);
    return event;
}

} // namespace EventEntries
