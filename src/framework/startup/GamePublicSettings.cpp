/*
 * Loads and stores the option flags through one table, kFlags, which ties a settings key to a
 * GamePublic member and its default. GetSetting walks the table to fill the members; PersistFlag
 * finds the key by member pointer in the same table, so reading and writing cannot drift apart.
 * IsAddGeneral and IsBattleSkip have no row and are forced to false.
 */
#include "framework/startup/GamePublic.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/TextTools.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <variant>

namespace {

struct PersistedFlag
{
    const char* key;
    // A pointer to member names a field without an object; this->*flag then reaches it in the
    // instance at hand.
    bool GamePublic::*flag;
    bool defaultValue;
};

// Keys may differ from member names: IsSpeedUp is stored under "SpeedUp". Renaming a key makes
// values already saved under the old one go unread, so the default returns.
constexpr PersistedFlag kFlags[] = {
    {"SpeedUp", &GamePublic::IsSpeedUp, false},
    {"SoldierHalf", &GamePublic::IsSoldierHalf, false},
    {"IsLevelUp", &GamePublic::IsLevelUp, false},
    {"IsSeckill", &GamePublic::IsSeckill, false},
    {"IsHelper", &GamePublic::IsHelper, true},
    {"IsShowScene", &GamePublic::IsShowScene, false},
    {"IsGeneralStatus", &GamePublic::IsGeneralStatus, false},
    {"IsIntellect", &GamePublic::IsIntellect, false},
    {"IsSoldier", &GamePublic::IsSoldier, false},
    {"IsAutoSave", &GamePublic::IsAutoSave, false},
};

std::optional<bool> ParseFlag(std::string_view text)
{
    std::string lower(engine::TextTools::TrimWhiteSpace(text));
    // The text is lowered through unsigned char because std::tolower is undefined for negative
    // values other than EOF. " TRUE " is trimmed and lowered to "true" and gives true, while "1"
    // gives no value.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

// The stored flag; only a damaged store holds anything but "True" or "False", and one bad key must not keep the
// game from starting, so it is logged and the default is used.
bool ReadFlag(const PersistedFlag& entry)
{
    const auto& values = engine::Settings::Current().values;
    auto found = values.find(entry.key);
    // A key that was never stored is normal, as on a first run, and takes the default without a
    // log entry.
    if (found == values.end()) {
        return entry.defaultValue;
    }
    // get_if gives null when the key holds another type than text, which is then handled like
    // unreadable text.
    const std::string* text = std::get_if<std::string>(&found->second);
    std::optional<bool> parsed = text != nullptr ? ParseFlag(*text) : std::nullopt;
    if (!parsed) {
        engine::Log::Error(std::string("GetSetting: the setting ") + entry.key +
                           " is not true or false; its default is used");
        return entry.defaultValue;
    }
    return *parsed;
}

const char* KeyOf(bool GamePublic::*flag)
{
    for (const PersistedFlag& entry : kFlags) {
        if (entry.flag == flag) {
            return entry.key;
        }
    }
    // Reached only for a flag without a row. PersistFlag passes the result straight on as the key,
    // so a new persisted flag needs its row in kFlags before a setter uses it.
    return nullptr;
}

} // namespace

void GamePublic::GetSetting()
{
    for (const PersistedFlag& entry : kFlags) {
        this->*entry.flag = ReadFlag(entry);
    }
    IsAddGeneral = false;
    IsBattleSkip = false;
}

void GamePublic::PersistFlag(bool GamePublic::*flag, bool value)
{
    this->*flag = value;
    engine::Settings::SetString(KeyOf(flag), value ? "True" : "False");
    // Saving happens on each call, even when the value did not change.
    engine::Settings::Save();
}

void GamePublic::SetSpeedUp(bool value)
{
    PersistFlag(&GamePublic::IsSpeedUp, value);
}

void GamePublic::SetSoldierHalf(bool value)
{
    PersistFlag(&GamePublic::IsSoldierHalf, value);
}

void GamePublic::SetIsLevelUp(bool value)
{
    PersistFlag(&GamePublic::IsLevelUp, value);
}

void GamePublic::SetIsSeckill(bool value)
{
    PersistFlag(&GamePublic::IsSeckill, value);
}

void GamePublic::SetIsScene(bool value)
{
    // The setter's name lacks "Show", but the member and key are IsShowScene.
    PersistFlag(&GamePublic::IsShowScene, value);
}

void GamePublic::SetIsHelper(bool value)
{
    PersistFlag(&GamePublic::IsHelper, value);
}

void GamePublic::SetIsGeneralStatus(bool value)
{
    PersistFlag(&GamePublic::IsGeneralStatus, value);
}

void GamePublic::SetIsIntellect(bool value)
{
    PersistFlag(&GamePublic::IsIntellect, value);
}

void GamePublic::SetIsSoldier(bool value)
{
    PersistFlag(&GamePublic::IsSoldier, value);
}

void GamePublic::SetIsAutoSave(bool value)
{
    PersistFlag(&GamePublic::IsAutoSave, value);
}

void GamePublic::SetIsAddGeneral(bool value)
{
    (void)value;
    IsAddGeneral = false;
}

void GamePublic::SetIsBattleSkip(bool value)
{
    (void)value;
    IsBattleSkip = false;
}
