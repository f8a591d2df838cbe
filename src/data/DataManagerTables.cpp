// The store's functions over the formation, troop-type, item and skill tables.
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataItem.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "skills/WiseControl.h"

namespace {

// Walks the table from the start and stops at the first match. Entries with a key that is not
// text, or whose value is not a record of type T, are skipped.
template <class T> std::string FirstNameWithId(const std::shared_ptr<LuaDataLoader>& table, int id)
{
    if (id == 0 || !table) {
        return {};
    }
    for (const auto& [key, value] : table->Data()) {
        const std::string* name = std::get_if<std::string>(&key);
        std::shared_ptr<T> record = value.template AsRecord<T>();
        if (name != nullptr && record && record->ID == id) {
            return *name;
        }
    }
    return {};
}

// The record of a name of a Lua table; null, with an error naming the table, when it has none.
template <class T>
std::shared_ptr<T> RecordOf(const std::shared_ptr<LuaDataLoader>& table, const char* tableName, const char* caller,
                            const std::string& name)
{
    std::shared_ptr<T> record;
    if (table) {
        auto it = table->Data().find(LuaDataKey(name));
        if (it != table->Data().end()) {
            record = it->second.template AsRecord<T>();
        }
    }
    // One message covers three cases: the table is not loaded, the name is absent, or its value is
    // not a record of type T.
    if (!record) {
        engine::Log::Error(std::string(caller) + ": " + tableName + " has no " + name);
    }
    return record;
}

// Reads the list, giving 0 when it is absent or the position lies outside it. With three entries,
// positions 0 to 2 are read, while -1 and 3 give 0.
int EntryAt(const std::optional<std::vector<int>>& list, int position)
{
    if (!list || position < 0 || static_cast<size_t>(position) >= list->size()) {
        return 0;
    }
    return (*list)[static_cast<size_t>(position)];
}

// Puts a comma without a space between names, so A and B become "A,B". The comma depends on the
// text so far, not on the position in the list.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

// The names of the strategist skills among the ids, as a line with its heading; nothing when there are none.
std::string WiseLine(const char* heading, const std::optional<std::vector<std::string>>& ids)
{
    std::vector<std::string> names;
    const auto& wise = LuaDataManager::Wise;
    // An absent list is treated as an empty one, and ids that the sheet does not know are dropped
    // without a log.
    for (const std::string& id : ids.value_or(std::vector<std::string>())) {
        if (std::shared_ptr<DataWise> skill = wise && wise->Data() ? wise->Data()->Find(id) : nullptr) {
            names.push_back(skill->NAME);
        }
    }
    // The heading brings its own line break, so leaving it out when there are no names avoids an
    // empty line in the text.
    return names.empty() ? std::string() : heading + Joined(names);
}

// The names of the special kills among the non-zero ids, as a line with its heading.
std::string MagicLine(const std::optional<std::vector<int>>& ids)
{
    std::vector<std::string> names;
    const auto& kills = LuaDataManager::MagicExtend;
    for (int id : ids.value_or(std::vector<int>())) {
        if (id == 0 || !kills) {
            continue;
        }
        // An id without a kill in the table is left out, and the others are still shown.
        auto it = kills->find(id);
        if (it != kills->end() && it->second) {
            names.push_back(it->second->Name);
        }
    }
    return names.empty() ? std::string() : "\n必杀技: " + Joined(names);
}

// Looks a row up without adding one. A missing table and a missing name both give an empty Row,
// which callers test before use.
template <class Table> auto RowOf(const std::shared_ptr<Table>& table, const std::string& name)
{
    using Row = typename Table::mapped_type;
    if (!table) {
        return Row();
    }
    auto it = table->find(name);
    return it == table->end() ? Row() : it->second;
}

} // namespace

std::string DataManager::FindBattleName(int id)
{
    return FirstNameWithId<DataBattle>(LuaDataManager::Battle, id);
}

std::string DataManager::FindForceName(int id)
{
    return FirstNameWithId<DataForce>(LuaDataManager::Force, id);
}

int DataManager::GetBinaryIndex(int value)
{
    // Division drops the remainder: 6 becomes 3 and then 1, which makes 2 halvings.
    int halvings = 0;
    while (value > 1) {
        value /= 2;
        ++halvings;
    }
    return halvings;
}

int DataManager::GetForceAgainst(const std::string& force1, const std::string& force2)
{
    // Returning here keeps an empty name from being logged as an error by RecordOf.
    // GetBattleAgainst has no such test, so an empty name is logged there.
    if (force1.empty() || force2.empty()) {
        return 0;
    }
    auto attacker = RecordOf<DataForce>(LuaDataManager::Force, "DataForce", "GetForceAgainst", force1);
    auto defender = RecordOf<DataForce>(LuaDataManager::Force, "DataForce", "GetForceAgainst", force2);
    if (!attacker || !defender) {
        return 0;
    }
    // Index counts from 1 and the list from 0: a defender with Index 3 reads entry 2, and Index 0
    // becomes -1, which gives 0.
    return EntryAt(attacker->Force, defender->Index - 1);
}

int DataManager::GetBattleAgainst(const std::string& battle1, const std::string& battle2)
{
    auto attacker = RecordOf<DataBattle>(LuaDataManager::Battle, "DataBattle", "GetBattleAgainst", battle1);
    auto defender = RecordOf<DataBattle>(LuaDataManager::Battle, "DataBattle", "GetBattleAgainst", battle2);
    if (!attacker || !defender) {
        return 0;
    }
    // The column comes from the halvings of the defender's ID, so IDs 1, 2, 4 and 8 read entries 0
    // to 3. IDs 5 to 7 would share entry 2 with 4.
    return EntryAt(attacker->Battle, GetBinaryIndex(defender->ID));
}

std::string DataManager::GetGeneralDescript(const std::string& generalName)
{
    // The method is static, so it goes through the game's current store. That lookup logs a name
    // it cannot find.
    std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().GetGeneralInfo(generalName);
    if (!general) {
        return {};
    }
    std::string text = general->Description;
    // A general without a row here simply gets no such line; the same goes for the special kills
    // below.
    if (auto row = RowOf(LuaDataManager::GeneralHiddenAttributes, generalName)) {
        text += WiseLine("\n武将隐藏属性: ", row->Wise);
    }
    if (auto row = RowOf(LuaDataManager::GeneralMagicExtend, generalName)) {
        text += MagicLine(row->Magic);
    }
    return text;
}

std::string DataManager::GetItemProperty(const std::string& itemName)
{
    std::shared_ptr<DataItem> item =
        LuaDataManager::Item && LuaDataManager::Item->Data() ? LuaDataManager::Item->Data()->Find(itemName) : nullptr;
    if (!item) {
        engine::Log::Error("GetItemProperty: Item has no " + itemName);
        return {};
    }
    std::string text = " 使用等级" + item->Level;
    // Items get their hidden skills from WiseControl, whereas generals are looked up in a
    // LuaDataManager table.
    if (auto row = WiseControl::Instance().GetObjectHiddenAttributes(itemName)) {
        text += WiseLine("\n物品隐藏属性: ", row->Wise);
    }
    if (auto row = RowOf(LuaDataManager::ObjectMagicExtend, itemName)) {
        text += MagicLine(row->Magic);
    }
    return text;
}

std::string DataManager::GetWiseDescription(int wiseId) const
{
    // The table is keyed by text, so the number is written out first: 7 is looked up as "7".
    auto row = RowOf(LuaDataManager::WiseDescription, std::to_string(wiseId));
    return row ? row->Description : std::string();
}
