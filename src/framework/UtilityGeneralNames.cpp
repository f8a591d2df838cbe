/*
 * Looks up display names from two sources: strategist skills in the LuaDataManager::Wise sheet,
 * generals in a Lua table that ShortNames fetches anew for each call. The two general lookups read
 * the same rows in opposite directions, a keyed Get from full to short name and a scan from short
 * to full. Both fall back to the name they were given.
 */
#include "framework/UtilityGeneralNames.h"

#include "data/LuaDataManager.h"
#include "engine/lua/LuaRef.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityText.h"

#include <optional>

namespace {

constexpr int kShortSkillName = 4;

std::optional<engine::LuaTable> ShortNames()
{
    return LuaFunctionHelper::GetLuaTable("DataGeneralShortName", "Data");
}

// The row's short name; none when the row is no table or its short name no text.
std::optional<std::string> ShortNameOf(const engine::Value& row)
{
    const engine::LuaTable* table = row.AsTable();
    if (table == nullptr) {
        return std::nullopt;
    }
    engine::Value shortName = table->Get("ShortName");
    return shortName.IsText() ? std::optional<std::string>(shortName.AsText()) : std::nullopt;
}

} // namespace

std::string UtilityGeneralNames::GetWiseSkillName(int wiseSkillID)
{
    std::shared_ptr<DataWise> wise =
        LuaDataManager::Wise ? LuaDataManager::Wise->GetInfoByName(std::to_string(wiseSkillID)) : nullptr;
    if (!wise) {
        return std::string();
    }
    const char* tag = nullptr;
    if (wise->WiseLevel == "1") {
        tag = "<color=green>(初)</color>";
    } else if (wise->WiseLevel == "2") {
        tag = "<color=green>(中)</color>";
    } else if (wise->WiseLevel == "3") {
        tag = "<color=green>(高)</color>";
    }
    if (tag == nullptr) {
        return wise->NAME;
    }
    // A name of length 3 gets the four spaces before its tag, a name of length 4 has the tag
    // directly behind it.
    const bool shortName = UtilityText::GetStringLength(wise->NAME) < kShortSkillName;
    return wise->NAME + (shortName ? "    " : "") + tag;
}

std::string UtilityGeneralNames::GetGeneralNameFromShortName(const std::string& shortName)
{
    std::optional<engine::LuaTable> table = ShortNames();
    if (!table) {
        return shortName;
    }
    for (const auto& [key, row] : table->Entries()) {
        // An empty optional never equals a text, so rows without a usable short name are passed
        // over even when shortName is empty.
        if (ShortNameOf(row) == shortName) {
            const std::string name = key.IsText() ? key.AsText() : std::string();
            return name.empty() ? shortName : name;
        }
    }
    return shortName;
}

std::string UtilityGeneralNames::GetGeneralShortName(const std::string& generalName)
{
    std::optional<engine::LuaTable> table = ShortNames();
    if (!table) {
        return generalName;
    }
    // value_or turns a missing short name into an empty one, so a single test covers both.
    const std::string shortName = ShortNameOf(table->Get(generalName)).value_or(std::string());
    return shortName.empty() ? generalName : shortName;
}
