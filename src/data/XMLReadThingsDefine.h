#pragma once

#include "data/DataThingsDefine.h"
#include "data/SheetText.h"

#include <memory>
#include <string_view>

// The reader of the object list's definitions; nothing calls it.
class XMLReadThingsDefine
{
public:
    // An empty record once the sheet parses; null when it is not well-formed XML. A missing sheet is an error raised
    // to the caller.
    static std::shared_ptr<DataThingsDefine> GetData(std::string_view path);
    static std::shared_ptr<DataThingsDefine> GetData(const SheetText& sheet);
};
