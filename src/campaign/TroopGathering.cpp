/*
 * Works out which generals the computer kings move toward their borders. Plan walks the kings,
 * asks Enemies whom each one would gather against and GatheringCity where, then turns his other
 * cities into orders. King and city records are only read here, through RecordsWorld; any change
 * to them comes from the `send` callback.
 */
#include "campaign/TroopGathering.h"

#include "campaign/AwardItem.h"
#include "campaign/MyPathfinding.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

std::vector<std::string> Neighbours(const std::string& cityName)
{
    return MyPathfinding::Instance().GetNearbyCitys(cityName).value_or(MyPathfinding::Names());
}

// An unknown city gives the empty string, the same as a city without a king, so the last search in
// GatheringCity counts both as foreign.
std::string KingOf(const std::string& cityName)
{
    std::shared_ptr<CityInfo> city = RecordsWorld::Data().Citys().Find(cityName);
    return city ? city->King() : std::string();
}

} // namespace

std::vector<std::string> TroopGathering::Enemies(const std::string& kingName, const std::string& playerKing,
                                                 int difficulty)
{
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<KingInfo> king = store.GetKingInfo(kingName);
    if (king && !king->Enemy.empty()) {
        return king->Enemy;
    }
    std::shared_ptr<KingInfo> player = store.GetKingInfo(playerKing);
    // A player with 7 cities is a target at difficulty 2, where 5 are enough, but not at 1 or 3,
    // where 10 are needed.
    const size_t needed = difficulty == 2 ? kPlayerCitiesHard : kPlayerCities;
    if (player && player->Citys.size() >= needed) {
        return {playerKing};
    }
    return {};
}

std::string TroopGathering::GatheringCity(const std::string& kingName, const std::vector<std::string>& enemies,
                                          int difficulty, engine::RandomGenerator& random)
{
    std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(kingName);
    if (!king) {
        return {};
    }
    // Maps each enemy city to the first of the king's own cities found beside it. borderCities
    // gets one entry per enemy city, so an own city that first reaches three of them stands in the
    // list three times when Pick draws.
    std::map<std::string, std::string> border;
    std::vector<std::string> borderCities;
    if (!enemies.empty()) {
        for (const std::string& own : king->Citys) {
            for (const std::string& next : Neighbours(own)) {
                const std::string owner = KingOf(next);
                if (std::find(enemies.begin(), enemies.end(), owner) == enemies.end() || border.contains(next)) {
                    continue;
                }
                border.emplace(next, own);
                borderCities.push_back(own);
            }
        }
    }
    if (!border.empty()) {
        // The order of EnemyCity is the priority: the first listed city on the border decides, and
        // nothing is drawn from `random`.
        for (const std::string& target : king->EnemyCity) {
            if (auto entry = border.find(target); entry != border.end()) {
                return entry->second;
            }
        }
        return AwardItem::Pick(borderCities, random);
    }
    if (difficulty == 2 && king->Citys.size() > 4) {
        for (const std::string& own : king->Citys) {
            for (const std::string& next : Neighbours(own)) {
                if (KingOf(next) != kingName) {
                    return own;
                }
            }
        }
    }
    return {};
}

std::vector<TroopGathering::Order> TroopGathering::Plan(const std::string& playerKing, int difficulty,
                                                        engine::RandomGenerator& random, const Send& send)
{
    std::vector<Order> orders;
    if (difficulty <= 0) {
        return orders;
    }
    DataManager& store = RecordsWorld::Data();
    const std::string thief = RecordsWorld::Thief();
    for (const std::string& kingName : store.Kings().Keys()) {
        if (kingName == playerKing || kingName == thief || RecordsWorld::IsGodKing(kingName)) {
            continue;
        }
        const std::vector<std::string> enemies = Enemies(kingName, playerKing, difficulty);
        if (enemies.empty()) {
            continue;
        }
        const std::string gathering = GatheringCity(kingName, enemies, difficulty, random);
        if (gathering.empty()) {
            continue;
        }
        std::shared_ptr<KingInfo> king = store.GetKingInfo(kingName);
        for (const std::string& own : king->Citys) {
            std::shared_ptr<CityInfo> city = store.Citys().Find(own);
            // The last general stays behind: a city with 4 sends 3, and a city with 1 gives no
            // order.
            if (own == gathering || !city || city->Generals.size() <= 1) {
                continue;
            }
            orders.push_back({own, gathering, static_cast<int>(city->Generals.size()) - 1});
            // Later cities are read after this call, so their counts include what `send` changed.
            // It must leave this king's Citys list alone, because the loop is still walking it.
            if (send) {
                send(orders.back());
            }
        }
    }
    return orders;
}
