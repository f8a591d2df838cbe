/*
 * Fills a king's record from the king sheet, works out his captives and totals, counts his items
 * and keeps his relations with other kings. Captives and totals are not stored here but gathered
 * on each call from the world's store, while items, closeness and alliances live in the record
 * itself. Closeness is one-sided: each king holds his own figure for another, and the two may
 * differ. An alliance is entered in both kings' records and removed from both, but its remaining
 * time is counted separately in each, so the countdown has to run for both partners.
 */
#include "data/KingInfo.h"

#include "data/CityInfo.h"
#include "data/DataKing.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/MajorWisePick.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "framework/GlobalConfig.h"
#include "framework/UtilityText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

int Clamp(int value)
{
    return std::clamp(value, -KingInfo::kClosenessLimit, KingInfo::kClosenessLimit);
}

// Sums a value over the king's cities that the store holds.
template <class F> int OverCitys(const std::vector<std::string>& citys, F value)
{
    int total = 0;
    DataManager& store = RecordsWorld::Data();
    for (const std::string& name : citys) {
        if (std::shared_ptr<CityInfo> city = store.Citys().Find(name)) {
            total += value(*city);
        }
    }
    return total;
}

} // namespace

KingInfo::KingInfo(const std::string& name) : Active(true), Name(name)
{
    // Without the sheet or a matching row the fields keep their defaults, and the king is active
    // all the same.
    std::shared_ptr<DataKing> row = LuaDataManager::King ? LuaDataManager::King->GetInfoByName(name) : nullptr;
    if (row) {
        FlagNum = UtilityText::GetDataInt(row->FLAGNUM);
        Select = UtilityText::GetDataInt(row->SELECT);
        Type = UtilityText::GetDataInt(row->Type);
        Index = UtilityText::GetDataInt(row->Index);
    }
    // Comes after the sheet, so that the bandit king's flag from the configuration wins.
    if (GlobalConfig::Data && Name == GlobalConfig::Data->Thief) {
        FlagNum = UtilityText::GetDataInt(GlobalConfig::Data->TroopFlag);
    }
}

// Not a plain read: a captive found in a city of another king is handed to that king and left out
// of the list. One without a city, such as a captive held by an army, or one in a city nobody
// holds still counts.
std::vector<std::string> KingInfo::Prisons()
{
    std::vector<std::string> prisons;
    DataManager& store = RecordsWorld::Data();
    for (const auto& [name, general] : store.Generals()) {
        if (general->Prisoner() != Name) {
            continue;
        }
        std::shared_ptr<CityInfo> city = general->City().empty() ? nullptr : store.Citys().Find(general->City());
        if (!city || city->King().empty() || city->King() == Name) {
            prisons.push_back(name);
            continue;
        }
        engine::Log::Error("King Prisons: generalInfo.Prisoner != cityInfo.King, generalName: " + name +
                           ", prisons: " + general->Prisoner());
        general->SetPrisoner(city->King());
    }
    return prisons;
}

int KingInfo::TotalCitys() const
{
    return OverCitys(Citys, [](const CityInfo& city) { return city.Rate > 2 ? 1 : 0; });
}

// A city of rate 2 counts neither here nor in TotalCitys.
int KingInfo::TotalLevel() const
{
    return OverCitys(Citys, [](const CityInfo& city) { return city.Rate == 0 || city.Rate == 1 ? 1 : 0; });
}

int KingInfo::TotalMoney() const
{
    return OverCitys(Citys, [](const CityInfo& city) { return city.Money(); });
}

int KingInfo::TotalPopulation() const
{
    return OverCitys(Citys, [](const CityInfo& city) { return city.Population; });
}

int KingInfo::TotalSoldier() const
{
    return MajorWisePick::TotalSoldier(Generals);
}

void KingInfo::ObjectsAdd(const std::string& itemName, int num)
{
    ObjectsDic[itemName] += num;
}

void KingInfo::ObjectsRemove(const std::string& itemName)
{
    auto it = ObjectsDic.find(itemName);
    if (it == ObjectsDic.end()) {
        return;
    }
    if (--it->second == 0) {
        // GetObjects lists the keys, so an item that is used up must not stay behind with a count
        // of 0.
        ObjectsDic.erase(it);
    }
}

int KingInfo::GetObjectsNum(const std::string& itemName) const
{
    auto it = ObjectsDic.find(itemName);
    return it == ObjectsDic.end() ? 0 : it->second;
}

std::vector<std::string> KingInfo::GetObjects() const
{
    std::vector<std::string> names;
    for (const auto& [name, count] : ObjectsDic) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> KingInfo::GetSortObjects() const
{
    // An item the item table does not know sorts as key 0 rather than failing.
    auto keyOf = [](const std::string& name) {
        std::shared_ptr<DataItem> item =
            LuaDataManager::Item && LuaDataManager::Item->Data() ? LuaDataManager::Item->Data()->Find(name) : nullptr;
        if (!item) {
            engine::Log::Error("GetSortObjects: Item has no " + name);
        }
        return item ? GetItemSort(*item) : 0;
    };
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [name, count] : ObjectsDic) {
        const int key = keyOf(name);
        // Placed before the first larger key, so items with equal keys keep the order of
        // ObjectsDic.
        auto at = std::find_if(sorted.begin(), sorted.end(), [key](const auto& entry) { return entry.first > key; });
        sorted.emplace(at, key, name);
    }
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (auto& entry : sorted) {
        names.push_back(std::move(entry.second));
    }
    return names;
}

// The type sorts items into blocks: a Sort of 12 gives 1012 for JEWEL_HORSE, 10012 for
// JEWEL_THING, 100012 for JEWEL_MISC and plain 12 for other types. The first two blocks stay apart
// as long as Sort is below 1000.
int KingInfo::GetItemSort(const DataItem& item)
{
    int s = 0;
    const std::string& text = item.Sort;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), s);
    // The whole text has to be a number: "12a" counts as 0, not as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        s = 0;
    }
    if (item.TYPE == "JEWEL_HORSE") {
        return s + 1000;
    }
    if (item.TYPE == "JEWEL_THING") {
        return s + 10000;
    }
    if (item.TYPE == "JEWEL_MISC") {
        return s + 100000;
    }
    return s;
}

// One rule for reading and writing: toward these kings GetCloseness answers 0 and changes are
// dropped.
bool KingInfo::IgnoresCloseness(const std::string& kingName) const
{
    return kingName.empty() || kingName == Name || kingName == RecordsWorld::Thief() ||
           RecordsWorld::IsGodKing(kingName);
}

int KingInfo::GetCloseness(const std::string& kingName) const
{
    if (IgnoresCloseness(kingName)) {
        return 0;
    }
    auto it = Closeness.find(kingName);
    return it == Closeness.end() ? 0 : it->second;
}

void KingInfo::OnWarCloseness(const std::string& kingName)
{
    if (IgnoresCloseness(kingName)) {
        return;
    }
    auto it = Closeness.find(kingName);
    // War wipes out goodwill instead of reducing it: 50 becomes -100, not -50. A value of 0 or
    // less falls by 100, within the limit.
    if (it == Closeness.end() || it->second > 0) {
        Closeness[kingName] = -100;
        return;
    }
    it->second = Clamp(it->second - 100);
}

void KingInfo::AddCloseness(const std::string& kingName, int value)
{
    if (IgnoresCloseness(kingName)) {
        return;
    }
    auto it = Closeness.find(kingName);
    if (it == Closeness.end()) {
        Closeness.emplace(kingName, value);
        return;
    }
    // In 64 bits so that an unclamped first entry plus a large value cannot overflow.
    it->second = static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(it->second) + value, -kClosenessLimit, kClosenessLimit));
}

void KingInfo::AddAlliance(int time, const std::string& kingName, const std::string& enemyKing,
                           const std::string& enemyCity)
{
    DataManager& store = RecordsWorld::Data();
    // Both records come from the store, and nothing is entered on either side unless both kings
    // are there.
    std::shared_ptr<KingInfo> self = store.GetKingInfo(Name);
    std::shared_ptr<KingInfo> ally = store.GetKingInfo(kingName);
    if (!self || !ally) {
        return;
    }
    // A time of 1 ends at the next CheckAllianceTime.
    time = std::max(time, 1);
    ally->Alliance.push_back(self->Name);
    ally->AllianceTime.push_back(time);
    ally->Enemy.push_back(enemyKing);
    // Skipping an empty city means that Enemy and EnemyCity do not run in parallel, unlike
    // Alliance and AllianceTime, which are filled together.
    if (!enemyCity.empty()) {
        ally->EnemyCity.push_back(enemyCity);
    }
    ally->AddCloseness(self->Name, 100);
    ally->AddCloseness(enemyKing, -100);
    self->Alliance.push_back(kingName);
    self->AllianceTime.push_back(time);
    self->AddCloseness(kingName, 100);
    self->AddCloseness(enemyKing, -100);
    if (std::shared_ptr<KingInfo> enemy = store.GetKingInfo(enemyKing)) {
        enemy->AddCloseness(self->Name, -100);
        enemy->AddCloseness(kingName, -100);
    }
}

bool KingInfo::CheckIsAlliance(const std::string& kingName) const
{
    return std::find(Alliance.begin(), Alliance.end(), kingName) != Alliance.end();
}

void KingInfo::DropAlliance(const std::string& kingName)
{
    // Every entry of the king goes: alliances are appended unchecked, and one left behind would keep them allied.
    for (size_t i = Alliance.size(); i-- > 0;) {
        if (Alliance[i] != kingName) {
            continue;
        }
        // The walk goes from the back, so erasing does not shift entries still to be checked. The
        // time at the same index goes too, which keeps the lists parallel.
        Alliance.erase(Alliance.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < AllianceTime.size()) {
            AllianceTime.erase(AllianceTime.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void KingInfo::RemoveAlliance(const std::string& allianceKing)
{
    if (allianceKing.empty()) {
        return;
    }
    DropAlliance(allianceKing);
    // A partner the store no longer holds does not keep this side from dropping the alliance.
    if (std::shared_ptr<KingInfo> partner = RecordsWorld::Data().GetKingInfo(allianceKing)) {
        partner->DropAlliance(Name);
    }
}

// Touches this king's lists alone. An alliance with a time of 3 ends in the third call.
void KingInfo::CheckAllianceTime()
{
    // Enemies noted by AddAlliance thus last only until the next call.
    Enemy.clear();
    EnemyCity.clear();
    // Lists of different lengths are cut to the shorter one, so every alliance has a time to count.
    const size_t count = std::min(Alliance.size(), AllianceTime.size());
    Alliance.resize(count);
    AllianceTime.resize(count);
    for (size_t i = count; i-- > 0;) {
        if (--AllianceTime[i] <= 0) {
            Alliance.erase(Alliance.begin() + static_cast<std::ptrdiff_t>(i));
            AllianceTime.erase(AllianceTime.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
