#pragma once

#include "engine/lua/LuaRef.h"

#include <string>
#include <vector>

// Reading one row of a Lua data table by field name. Every failure is an exception (std::invalid_argument)
// whose text names the record type and the field: a malformed row ends the load of its table.
struct LuaDataRow
{
    // The text of the row's value under `field` (numbers as Lua prints them, flags "True"/"False"); a missing
    // value is an error.
    static std::string ScalarText(const engine::LuaTable& row, const std::string& typeName, const char* field);
    // The texts of the items 1, 2, 3 ... of the row's table under `field`, up to its number of keys (counted
    // again before each item). No table, or a missing item within that count, is an error.
    static std::vector<std::string> ArrayItems(const engine::LuaTable& row, const std::string& typeName,
                                               const char* field);
    [[noreturn]] static void ThrowNotOfType(const std::string& typeName, const char* field, const char* fieldType,
                                            const std::string& text);
};
