// The store's filtered name lists and the functions over its generals.
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsManager.h"

#include <algorithm>
#include <utility>

namespace {

// Collects the keys of the records that pass the test, in table order. Null records are skipped
// before the test, so it can take the record by reference.
template <class Table, class Keep> std::vector<std::string> NamesWhere(const Table& table, Keep keep)
{
    std::vector<std::string> names;
    for (const auto& [name, record] : table) {
        if (record && keep(name, *record)) {
            names.push_back(name);
        }
    }
    return names;
}

// A table that is not loaded holds no key, so the lists that use it as an exclusion then exclude
// nothing.
template <class Table> bool HasKey(const std::shared_ptr<Table>& table, const std::string& key)
{
    return table && table->contains(key);
}

bool HeldBack(const std::string& generalName)
{
    return HistoricalEventsManager::Instance().IsHeldBack(generalName);
}

} // namespace

std::vector<std::string> DataManager::SortedByIndex(std::vector<std::string> kings) const
{
    // The found record is used without a null test, so each name passed in must belong to a king
    // in the store. NamesWhere yields only such names.
    auto index = [this](const std::string& name) { return m_kings->Find(name)->Index; };
    // An exchange sort, so that kings of equal Index keep a fixed order.
    for (size_t i = 0; i + 1 < kings.size(); ++i) {
        for (size_t j = i + 1; j < kings.size(); ++j) {
            // Equal values are not swapped with each other, yet the result need not follow table
            // order: kings A, B and C with Index 2, 2 and 1 come out as C, B, A, because C changes
            // places with A.
            if (index(kings[j]) < index(kings[i])) {
                std::swap(kings[i], kings[j]);
            }
        }
    }
    return kings;
}

std::vector<std::string> DataManager::GetKingList() const
{
    const std::string thief = RecordsWorld::Thief();
    return SortedByIndex(NamesWhere(*m_kings, [&thief](const std::string& name, const KingInfo& king) {
        // The bandit is recognised by the record's Name, the god kings by the key.
        return king.Active && king.Name != thief && !RecordsWorld::IsGodKing(name);
    }));
}

std::vector<std::string> DataManager::GetCheakerKingList() const
{
    std::vector<std::string> kings = GetKingList();
    // Erasing keeps the remaining kings in their order by Index, so no second sort is needed.
    std::erase_if(kings, [](const std::string& name) { return HasKey(LuaDataManager::NoSelectKing, name); });
    return kings;
}

std::vector<std::string> DataManager::GetCityList() const
{
    return m_citys->Keys();
}

std::vector<std::string> DataManager::GetNormalCityList() const
{
    // Judged by the present holder, so a city enters or leaves this list as it changes hands.
    return NamesWhere(*m_citys,
                      [](const std::string&, const CityInfo& city) { return !RecordsWorld::IsGodKing(city.King()); });
}

std::vector<std::string> DataManager::GetAllGeneralList() const
{
    return m_generals->Keys();
}

std::vector<std::string> DataManager::GetGeneralList() const
{
    return NamesWhere(*m_generals, [](const std::string&, const GeneralInfo& general) {
        return !RecordsWorld::IsGodKing(general.King());
    });
}

std::vector<std::string> DataManager::GetCheakerGeneralList() const
{
    return NamesWhere(*m_generals, [](const std::string& name, const GeneralInfo& general) {
        return !RecordsWorld::IsGodKing(general.King()) && !HasKey(LuaDataManager::NoSelectGeneral, name);
    });
}

std::vector<std::string> DataManager::GetSearchGeneralList() const
{
    return NamesWhere(*m_generals, [](const std::string& name, const GeneralInfo& general) {
        // Everyone not on the map counts, so generals who have not yet come of age are listed
        // along with the free ones.
        return general.Status != GeneralInfo::kOnMap && !RecordsWorld::IsGodKing(general.King()) && !HeldBack(name);
    });
}

std::vector<std::string> DataManager::GetPrisons() const
{
    return NamesWhere(*m_generals, [](const std::string&, const GeneralInfo& general) {
        // A captive keeps the on-map status; a non-empty Prisoner is what sets him apart.
        return general.Status == GeneralInfo::kOnMap && !general.Prisoner().empty();
    });
}

void DataManager::ResetGeneralActive()
{
    for (const auto& [name, general] : *m_generals) {
        if (general) {
            general->IsActive = true;
        }
    }
}

int DataManager::GetMaxLevel() const
{
    std::shared_ptr<KingInfo> king = m_kings->Find(RecordsWorld::CurrentKing.Get());
    int level = 0;
    if (!king) {
        return level;
    }
    for (const std::string& name : king->Generals) {
        // Names in the king's list without a record in the store are passed over.
        if (std::shared_ptr<GeneralInfo> general = m_generals->Find(name)) {
            level = std::max(level, general->Level);
        }
    }
    return level;
}

// Works out which era the year falls in, takes each waiting general's place for that era, chooses
// a king and city for him, and then draws whether he joins. One who fails the draw is unchanged
// and can be tried again at the next call.
std::vector<std::string> DataManager::CheckGeneralGrowUp()
{
    std::vector<std::string> joined;
    if (!RecordsWorld::TimesYear.Get()) {
        return joined;
    }
    const int year = RecordsWorld::CurrentYear;
    const auto& eras = RecordsWorld::TimesYear.Get();
    // Both end years belong to the era. If one era ends in 200 and the next begins in 200, the
    // year 200 falls in the one listed first.
    auto found = std::find_if(eras->begin(), eras->end(), [year](const auto& entry) {
        return entry.second && entry.second->From <= year && year <= entry.second->To;
    });
    if (found == eras->end()) {
        return joined;
    }
    // The era's position in the table is also the index into each general's Pos, so the two must
    // be kept in the same order.
    const auto era = static_cast<size_t>(found - eras->begin());

    for (const auto& [name, general] : *m_generals) {
        // The length of Pos has to be tested before Pos[era] is read, since a general may have
        // fewer places than there are eras.
        if (!general || (general->Status != GeneralInfo::kNotYet && general->Status != GeneralInfo::kFree) ||
            (general->LoyalKing.empty() && general->Blood.empty()) || RecordsWorld::IsGodKing(general->King()) ||
            HeldBack(name) || era >= general->Pos.size() || general->Pos[era] == GeneralInfo::kNotYet) {
            continue;
        }
        // A place that names no city of the store leaves the general out for this era.
        std::shared_ptr<CityInfo> place = m_citys->Find(general->Pos[era]);
        if (!place) {
            continue;
        }
        std::string targetKing;
        std::string targetCity = place->Name;
        // The loyal king has precedence, but only while he holds the general's own place.
        // Otherwise the relative decides, and the general may then appear in another city.
        if (!general->LoyalKing.empty() && place->King() == general->LoyalKing) {
            targetKing = place->King();
        } else if (!general->Blood.empty()) {
            std::shared_ptr<GeneralInfo> relative = m_generals->Find(general->Blood);
            if (relative && relative->Status == GeneralInfo::kOnMap) {
                if (!relative->City().empty()) {
                    targetKing = relative->King();
                    targetCity = relative->City();
                } else if (std::shared_ptr<KingInfo> king = m_kings->Find(relative->King());
                           king && !king->Citys.empty()) {
                    targetKing = relative->King();
                    // The draw is used directly as an index, so its upper bound must be exclusive:
                    // three cities need 0, 1 or 2. The test above keeps an empty list from getting
                    // here.
                    const int at = engine::Random::Range(0, static_cast<int>(king->Citys.size()));
                    targetCity = king->Citys[static_cast<size_t>(at)];
                }
            }
        }
        // No number is drawn when there is no king to join. Draws from 0 to 49 let the general
        // join.
        if (targetKing.empty() || engine::Random::Range(0, 100) >= 50) {
            continue;
        }
        general->SetPrisoner({});
        general->Status = GeneralInfo::kOnMap;
        general->SetKing(targetKing);
        general->SetCity(targetCity);
        // Generals who join other kings are placed just the same but are not reported.
        if (targetKing == RecordsWorld::CurrentKing.Get()) {
            joined.push_back(name);
        }
    }
    return joined;
}
