#pragma once

#include "data/DataThingsSystem.h"
#include "data/SheetText.h"

#include <memory>
#include <string_view>

// The reader of the object list's header; nothing calls it.
class XMLReadThingsSystem
{
public:
    // The header; null when the sheet is not well-formed XML. A missing sheet is an error raised to the caller.
    static std::shared_ptr<DataThingsSystem> GetData(std::string_view path);
    static std::shared_ptr<DataThingsSystem> GetData(const SheetText& sheet);
};
