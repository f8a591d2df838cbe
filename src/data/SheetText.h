#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of a converted sheet and the path it was asked for, the path naming the sheet in every message.
struct SheetText
{
    std::string path;
    // None when there is no such resource.
    std::optional<std::string> text;

    // The sheet's text from the resources ("kqmq2/" first, then the plain path).
    static SheetText Load(std::string_view path);
};
