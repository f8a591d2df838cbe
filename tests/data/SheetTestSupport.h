#pragma once

#include "data/SheetText.h"

#include <string>

// A sheet's text in hand, as the converter writes it: a declaration and a root named "root" around the rows.
inline SheetText Sheet(const std::string& rows, const std::string& path = "Config/kq02/Test")
{
    return SheetText{path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n" + rows + "\n</root>\n"};
}
