#pragma once

#include "data/LuaDataRecordType.h"
#include "engine/lua/Value.h"

#include <map>
#include <memory>
#include <string>

// One loaded Lua data table: the rows of one section of a named Lua table, each made a record of one type by
// field name and kept under its key. The key never comes from the row: it is the row's key in the section,
// stored into the record's key field.
class LuaDataLoader
{
public:
    using Dictionary = std::map<LuaDataKey, engine::Value>;

    // An empty loader: section "Data", key field "ID"; nothing is loaded.
    LuaDataLoader();
    // These load at once.
    LuaDataLoader(const LuaDataRecordType& type, std::string luaName);
    LuaDataLoader(const LuaDataRecordType& type, std::string luaName, std::string keyName);
    LuaDataLoader(const LuaDataRecordType& type, std::string luaName, std::string sectionName, std::string keyName);

    // Fills the dictionary from the scripts' section. A missing or empty section is logged and leaves it empty;
    // a malformed row ends the load (logged) and keeps the rows stored before it. A table loaded whole is
    // followed by a full Lua garbage collection.
    void LoadLuaFile();
    // A new record of `type` from one row, every field but the key field; throws for a missing or bad value.
    static engine::Value ParseLuaParamsValue(const LuaDataRecordType& type, const engine::LuaTable& row,
                                             const std::string& keyName);

    // The record under a text or an integer key; nil with the error "ID不存在, name={0}, key={1}" when absent.
    engine::Value GetInfoByName(const std::string& key) const;
    engine::Value GetInfoById(int key) const;
    template <class T> std::shared_ptr<T> GetInfoByName(const std::string& key) const
    {
        return GetInfoByName(key).AsRecord<T>();
    }
    template <class T> std::shared_ptr<T> GetInfoById(int key) const { return GetInfoById(key).AsRecord<T>(); }

    const Dictionary& Data() const { return m_data; }
    Dictionary& Data() { return m_data; }
    const std::string& LuaName() const { return m_luaName; }
    const std::string& SectionName() const { return m_sectionName; }
    const std::string& KeyName() const { return m_keyName; }
    const LuaDataRecordType* Type() const { return m_type; }

private:
    engine::Value Find(const LuaDataKey& key, const std::string& keyText) const;

    Dictionary m_data;
    std::string m_luaName;
    std::string m_sectionName = "Data";
    std::string m_keyName = "ID";
    const LuaDataRecordType* m_type = nullptr;
};
