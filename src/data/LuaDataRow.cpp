/*
 * Reads one row's fields as text and throws std::invalid_argument at the first value that is
 * missing or of the wrong shape, so a caller never gets a partial list.
 */
#include "data/LuaDataRow.h"

#include "engine/lua/Value.h"

#include <stdexcept>

using engine::LuaTable;
using engine::Value;

std::string LuaDataRow::ScalarText(const LuaTable& row, const std::string& typeName, const char* field)
{
    Value value = row.Get(field);
    if (value.IsNil()) {
        throw std::invalid_argument(typeName + "." + field + ": no value");
    }
    return value.ToText();
}

std::vector<std::string> LuaDataRow::ArrayItems(const LuaTable& row, const std::string& typeName, const char* field)
{
    Value value = row.Get(field);
    const LuaTable* items = value.AsTable();
    if (items == nullptr) {
        throw std::invalid_argument(typeName + "." + field + ": not a table");
    }
    std::vector<std::string> texts;
    // Lua arrays start at 1 and the count is of keys, so a table with keys 1, 2 and 4 has count 3
    // and fails at item 3 instead of quietly leaving out item 4.
    for (int i = 1; i <= items->Count(); ++i) {
        Value item = items->Get(i);
        if (item.IsNil()) {
            throw std::invalid_argument(typeName + "." + field + "[" + std::to_string(i) + "]: no value");
        }
        texts.push_back(item.ToText());
    }
    return texts;
}

void LuaDataRow::ThrowNotOfType(const std::string& typeName, const char* field, const char* fieldType,
                                const std::string& text)
{
    throw std::invalid_argument(typeName + "." + field + ": \"" + text + "\" is not a " + fieldType);
}
