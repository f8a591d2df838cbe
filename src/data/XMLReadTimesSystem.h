#pragma once

#include "data/DataTimesSystem.h"
#include "data/SheetText.h"

#include <memory>
#include <string_view>

// The reader of a scenario's header ("Config/kq02/Times" N "_System").
class XMLReadTimesSystem
{
public:
    // The header; a record with every field none when there is no such sheet, null when it is not well-formed XML.
    static std::shared_ptr<DataTimesSystem> GetData(std::string_view path);
    static std::shared_ptr<DataTimesSystem> GetData(const SheetText& sheet);
};
