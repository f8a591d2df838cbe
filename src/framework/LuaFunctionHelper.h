#pragma once

#include "engine/core/Log.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"
#include "framework/UtilityReflection.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The one road from the game's code into the scripts: named Lua functions, and the Lua tables and values the
// script side hands out through its module "LuaFunctionHelper".
class LuaFunctionHelper
{
public:
    // The function at the dotted name called with the arguments, one Lua argument each; all its results, or none
    // (logged "函数未找到 : " + name) when there is no such function. A Lua error becomes LuaError.
    static std::optional<std::vector<engine::Value>> CallFunction(const std::string& functionName,
                                                                  const std::vector<engine::Value>& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 &&
             !(sizeof...(A) == 1 &&
               (std::is_same_v<std::decay_t<A>, std::vector<engine::Value>> &&
                ...))) static std::optional<std::vector<engine::Value>> CallFunction(const std::string& functionName,
                                                                                     A&&... args)
    {
        return CallFunction(functionName, std::vector<engine::Value>{engine::ToValue(std::forward<A>(args))...});
    }

    // The section of a named Lua table, through "LuaFunctionHelper.GetLuaTable".
    static std::optional<engine::LuaTable> GetLuaTable(const std::string& luaName, const std::string& sectionName);
    static std::optional<engine::LuaTable> GetLuaTable(const std::string& luaName, const std::string& sectionName,
                                                       int index);

    // The value that "LuaFunctionHelper.GetLuaValue" gives for the first name, indexed by each further name; nil
    // when there are no names or a step finds nothing (every step but the last must find a table).
    static engine::Value GetValue(const std::vector<std::string>& propertyName);
    template <class... S> static engine::Value GetValue(const S&... propertyName)
    {
        return GetValue(std::vector<std::string>{std::string(propertyName)...});
    }

    // The number the table luaName.sectionName (found directly) stores under the key 0, not its number of keys;
    // 0 with the log "Table不存在: " when it is missing or empty.
    static int GetTableCount(const std::string& luaName, const std::string& sectionName);

    // A record built from the row that "LuaFunctionHelper.GetTable" gives: a Lua table (or a host dictionary from
    // text to text), each field taking the text under its name. Null when there is none.
    template <class T> static std::shared_ptr<T> GetTable(const std::string& luaName, const std::string& sectionName)
    {
        auto results = CallFunction("LuaFunctionHelper.GetTable", luaName, sectionName);
        if (!results || results->empty()) {
            engine::Log::Error("Table不存在: " + luaName + "." + sectionName);
            return nullptr;
        }
        return Build<T>(results->front(), "Function:GetTable, luaName = " + luaName + ", sectionName = " + sectionName);
    }
    template <class T>
    static std::shared_ptr<T> GetTable(const std::string& luaName, const std::string& sectionName, int index)
    {
        auto results = CallFunction("LuaFunctionHelper.GetTable", luaName, sectionName, index);
        if (!results || results->empty()) {
            return nullptr;
        }
        return Build<T>(results->front(), "Function:GetTable, luaName = " + luaName + ", sectionName = " + sectionName +
                                              ",index = " + std::to_string(index));
    }

    // The row a script gave as the host's text-to-text dictionary: a Lua table's keys and values as text, or a
    // bound dictionary as it is; none for any other value.
    static std::optional<std::map<std::string, std::string>> TextDictionary(const engine::Value& row);

private:
    template <class T> static std::shared_ptr<T> Build(const engine::Value& row, const std::string& failure)
    {
        auto fields = TextDictionary(row);
        if (!fields) {
            engine::Log::Error(failure);
            return nullptr;
        }
        return UtilityReflection::CreateInstance<T>(*fields);
    }
};
