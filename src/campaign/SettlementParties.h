#pragma once

#include <memory>
#include <string>

class ArmyInfo;
class CityInfo;

// The parties of a fight settlement, looked up before anything changes: a historical event may have removed the
// army or the city between the meeting and the settlement (the battle runs in between). Called first by both of
// ArmyControl's fight settlements (WarResult of an army and a city, WarResult of two armies); a party that is gone
// is logged and the settlement does nothing.
struct SettlementParties
{
    // Listed in the store's armies and not destroyed.
    static bool IsListed(const ArmyInfo& army);
    // The city, when the army is listed and the city is in the store; null (logged) otherwise.
    static std::shared_ptr<CityInfo> City(const ArmyInfo& army, const std::string& cityName);
    // Both armies listed; false (logged) otherwise.
    static bool Armies(const ArmyInfo& winner, const ArmyInfo& loser);
};
