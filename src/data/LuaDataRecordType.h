#pragma once

#include "data/LuaDataField.h"
#include "data/LuaDataRow.h"
#include "engine/lua/Value.h"
#include "framework/ClassName.h"

#include <memory>
#include <stdexcept>
#include <string>

// The record type that each row of a Lua data table becomes, as a loader holds it: it makes records from rows
// and stores keys into them. Failures are exceptions, which end the load of the table.
struct LuaDataRecordType
{
    std::string name;
    // A new record with every field but the key field set from the row under the field's name.
    engine::Value (*parse)(const engine::LuaTable& row, const std::string& keyName);
    // Sets the record's field `keyName` from the key's text and gives the key as that field holds it.
    LuaDataKey (*storeKey)(const engine::Value& record, const engine::Value& luaKey, const std::string& keyName);
};

namespace lua_data_detail {

template <class T> engine::Value Parse(const engine::LuaTable& row, const std::string& keyName)
{
    auto record = std::make_shared<T>();
    const std::string typeName = ClassName(typeid(T));
    for (const LuaDataField<T>& field : T::FieldTable()) {
        if (keyName == field.name) {
            continue;
        }
        if (field.isArray) {
            if (!field.setFromItems(*record, LuaDataRow::ArrayItems(row, typeName, field.name))) {
                throw std::invalid_argument(typeName + "." + field.name + ": an item is not a " + field.typeName);
            }
        } else {
            std::string text = LuaDataRow::ScalarText(row, typeName, field.name);
            if (!field.setFromText(*record, text)) {
                LuaDataRow::ThrowNotOfType(typeName, field.name, field.typeName, text);
            }
        }
    }
    return engine::Value(record);
}

template <class T>
LuaDataKey StoreKey(const engine::Value& value, const engine::Value& luaKey, const std::string& keyName)
{
    std::shared_ptr<T> record = value.AsRecord<T>();
    const std::string typeName = ClassName(typeid(T));
    for (const LuaDataField<T>& field : T::FieldTable()) {
        if (keyName != field.name) {
            continue;
        }
        std::string text = luaKey.ToText();
        if (field.isArray || !field.setFromText(*record, text)) {
            LuaDataRow::ThrowNotOfType(typeName, field.name, field.typeName, text);
        }
        std::optional<LuaDataKey> key = field.keyOf(*record);
        if (!key) {
            throw std::invalid_argument(typeName + "." + field.name + ": a key must be an int or a string");
        }
        return *key;
    }
    throw std::invalid_argument(typeName + " has no field " + keyName);
}

} // namespace lua_data_detail

// The descriptor of a record class with a FieldTable() of LuaDataField rows.
template <class T> const LuaDataRecordType& LuaDataRecordTypeOf()
{
    static const LuaDataRecordType type{ClassName(typeid(T)), &lua_data_detail::Parse<T>,
                                        &lua_data_detail::StoreKey<T>};
    return type;
}
