#pragma once

#include "data/DataItem.h"
#include "data/SheetReader.h"

#include <string>
#include <vector>

// The reader of the items ("Config/kq02/Item"), keyed by Name (records without one are dropped); a repeated name
// keeps the first record and logs the error "物品名称重复: " + name. A lookup of no name gives null quietly.
class XMLReadItem : public SheetReader<XMLReadItem, DataItem>
{
public:
    using SheetReader::SheetReader;

    // The names of the ordinary items (those without a skill), in table order.
    std::vector<std::string> GetItemList() const;

    static constexpr SheetRules<DataItem> kRules{
        &DataItem::Name, true, SheetRepeat::KeepFirst, "物品名称重复: ", false, "物品名称不存在! key: ", true};
};
