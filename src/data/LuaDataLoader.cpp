/*
 * Turns the rows of one Lua table section into typed records and answers lookups by key. The
 * naming constructors store their names and run LoadLuaFile, which passes a row through the record
 * type's parse and then its storeKey before the record enters m_data. Both public lookups wrap
 * their argument in a LuaDataKey and share Find.
 */
#include "data/LuaDataLoader.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/LuaRuntimeSlot.h"

#include <exception>

using engine::Log;
using engine::LuaTable;
using engine::Value;

LuaDataLoader::LuaDataLoader() = default;

LuaDataLoader::LuaDataLoader(const LuaDataRecordType& type, std::string luaName)
    : m_luaName(std::move(luaName)), m_type(&type)
{
    LoadLuaFile();
}

LuaDataLoader::LuaDataLoader(const LuaDataRecordType& type, std::string luaName, std::string keyName)
    : m_luaName(std::move(luaName)), m_keyName(std::move(keyName)), m_type(&type)
{
    LoadLuaFile();
}

LuaDataLoader::LuaDataLoader(const LuaDataRecordType& type, std::string luaName, std::string sectionName,
                             std::string keyName)
    : m_luaName(std::move(luaName)), m_sectionName(std::move(sectionName)), m_keyName(std::move(keyName)), m_type(&type)
{
    LoadLuaFile();
}

void LuaDataLoader::LoadLuaFile()
{
    std::optional<LuaTable> section = LuaFunctionHelper::GetLuaTable(m_luaName, m_sectionName);
    // A default-built loader has no record type and stops here too, before m_type is dereferenced
    // in the loop.
    if (!section || section->Count() == 0 || m_type == nullptr) {
        Log::Error("Function:LoadLuaFile, luaName:" + m_luaName + ",sectionName:" + m_sectionName);
        return;
    }
    // The try surrounds the whole loop, so an exception from parse or storeKey abandons the
    // remaining rows, not just the bad one.
    try {
        for (const auto& [luaKey, value] : section->Entries()) {
            const LuaTable* row = value.AsTable();
            if (row == nullptr) {
                Log::Info("LoadLuaFile, value is not LuaTable, value = " + value.ToText());
                continue;
            }
            // Parsing comes first because storeKey writes the key into the finished record.
            Value record = ParseLuaParamsValue(*m_type, *row, m_keyName);
            // Keys are compared once converted to the key field's type, so the Lua keys 1 and "1" of an
            // integer-keyed table are the same key.
            LuaDataKey key = m_type->storeKey(record, luaKey, m_keyName);
            // The first row stored under a key wins; a later duplicate is logged and dropped.
            if (m_data.contains(key)) {
                Log::Error("LoadLuaFile: " + m_luaName + ",sectionName: " + m_sectionName +
                           ",重复ID:" + luaKey.ToText());
                continue;
            }
            m_data.emplace(std::move(key), std::move(record));
        }
        if (engine::LuaState* lua = LuaRuntimeSlot::Current()) {
            lua->CollectGarbage();
        }
    } catch (const std::exception& e) {
        Log::Error("Function:XMLLoader,File:" + m_luaName + ",sectionName:" + m_sectionName + ",keyName:" + m_keyName +
                   ",message:" + e.what());
    }
}

Value LuaDataLoader::ParseLuaParamsValue(const LuaDataRecordType& type, const LuaTable& row, const std::string& keyName)
{
    return type.parse(row, keyName);
}

Value LuaDataLoader::GetInfoByName(const std::string& key) const
{
    return Find(LuaDataKey(key), key);
}

Value LuaDataLoader::GetInfoById(int key) const
{
    return Find(LuaDataKey(key), std::to_string(key));
}

Value LuaDataLoader::Find(const LuaDataKey& key, const std::string& keyText) const
{
    // The variant's type is part of the key: on an integer-keyed table, the text "1" does not find
    // the entry stored under 1.
    auto it = m_data.find(key);
    if (it == m_data.end()) {
        Log::Error("ID不存在, name=" + m_luaName + ", key=" + keyText);
        return {};
    }
    return it->second;
}
