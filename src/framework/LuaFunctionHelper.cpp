/*
 * Carries calls and lookups from native code into the running Lua state. CallFunction takes that
 * state from LuaRuntimeSlot at each call, so a missing runtime is reported just like a missing
 * function. The table and value getters call script-side functions by name through it and narrow
 * the first result, ignoring later ones, while GetTableCount finds its table in the state
 * directly. Failures come back as an empty optional, nil or 0.
 */
#include "framework/LuaFunctionHelper.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/LuaRuntimeSlot.h"

#include <charconv>

using namespace engine;

namespace {

const char* const kGetLuaTable = "LuaFunctionHelper.GetLuaTable";
const char* const kGetLuaValue = "LuaFunctionHelper.GetLuaValue";

// Takes the front of the results without a check, so a caller must first rule out a failed call
// and an empty result list.
std::optional<LuaTable> TableOrLog(const std::optional<std::vector<Value>>& results, const std::string& luaName,
                                   const std::string& sectionName)
{
    if (const LuaTable* table = results->front().AsTable()) {
        return *table;
    }
    Log::Error("Function:GetLuaTable luaName = " + luaName + ", sectionName = " + sectionName + ", is not LuaTable!");
    return std::nullopt;
}

int IntegerOf(const Value& v)
{
    if (v.IsNumber()) {
        return LuaToInteger<int>(v.AsNumber());
    }
    if (v.GetKind() == Value::Kind::Bool) {
        return v.AsBool() ? 1 : 0;
    }
    const std::string& text = v.AsText();
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so the end check is what makes "12a"
    // give 0 instead of 12; a number too large for int gives 0 through ec.
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

} // namespace

std::optional<std::vector<Value>> LuaFunctionHelper::CallFunction(const std::string& functionName,
                                                                  const std::vector<Value>& args)
{
    LuaState* lua = LuaRuntimeSlot::Current();
    std::optional<LuaFunction> function = lua != nullptr ? lua->FindFunction(functionName) : std::nullopt;
    if (!function) {
        Log::Error("函数未找到 : " + functionName);
        return std::nullopt;
    }
    return function->Call(args);
}

std::optional<LuaTable> LuaFunctionHelper::GetLuaTable(const std::string& luaName, const std::string& sectionName)
{
    auto results = CallFunction(kGetLuaTable, luaName, sectionName);
    if (!results || results->empty()) {
        Log::Error("Table 找不到 : " + luaName + "." + sectionName);
        return std::nullopt;
    }
    return TableOrLog(results, luaName, sectionName);
}

std::optional<LuaTable> LuaFunctionHelper::GetLuaTable(const std::string& luaName, const std::string& sectionName,
                                                       int index)
{
    auto results = CallFunction(kGetLuaTable, luaName, sectionName, index);
    // An empty result list returns quietly here, whereas the form without an index logs it; a
    // first result that is not a table is logged by both.
    if (!results || results->empty()) {
        return std::nullopt;
    }
    return TableOrLog(results, luaName, sectionName);
}

Value LuaFunctionHelper::GetValue(const std::vector<std::string>& propertyName)
{
    if (propertyName.empty()) {
        return {};
    }
    auto results = CallFunction(kGetLuaValue, propertyName.front());
    if (!results || results->empty() || results->front().IsNil()) {
        return {};
    }
    Value value = results->front();
    // For the names a, b, c the script supplies a, then b is read from a and c from b, so a and b
    // must be tables and c may be any value but nil.
    for (size_t i = 1; i < propertyName.size(); ++i) {
        const LuaTable* table = value.AsTable();
        if (table == nullptr) {
            return {};
        }
        value = table->Get(propertyName[i]);
        if (value.IsNil()) {
            return {};
        }
    }
    return value;
}

int LuaFunctionHelper::GetTableCount(const std::string& luaName, const std::string& sectionName)
{
    LuaState* lua = LuaRuntimeSlot::Current();
    std::optional<LuaTable> table = lua != nullptr ? lua->FindTable(luaName + "." + sectionName) : std::nullopt;
    // Count only tells an empty table from a filled one. With 5 stored under the key 0 the result
    // is 5, however many keys the table has.
    if (table && table->Count() > 0) {
        return IntegerOf(table->Get(0));
    }
    Log::Error("Table不存在: " + luaName + "." + sectionName);
    return 0;
}

std::optional<std::map<std::string, std::string>> LuaFunctionHelper::TextDictionary(const Value& row)
{
    if (const LuaTable* table = row.AsTable()) {
        return table->ToTextMap();
    }
    if (auto dictionary = row.AsRecord<std::map<std::string, std::string>>()) {
        return *dictionary;
    }
    return std::nullopt;
}
