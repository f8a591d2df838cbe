/*
 * Empties a city's garrison from the back in groups of limited size, clearing each general's city
 * as he goes; twelve names leave as groups of 5, 5 and 2.
 */
#include "campaign/GarrisonEscape.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"

#include <algorithm>
#include <memory>

std::vector<std::string> GarrisonEscape::NextGroup(CityInfo& city)
{
    std::vector<std::string> group;
    const size_t count = city.Generals.size();
    // The test keeps the unsigned subtraction from wrapping when fewer than five are left.
    const size_t last = count > kGroupSize ? count - kGroupSize : 0;
    // The walk needs a copy, because the loop takes names out of the city's own list.
    const std::vector<std::string> garrison = city.Generals;
    for (size_t index = count; index > last; --index) {
        const std::string& name = garrison[index - 1];
        if (std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().Generals().Find(name)) {
            general->SetCity({});
        }
        // A general off the map keeps his city name and is not taken out by SetCity.
        std::erase(city.Generals, name);
        group.push_back(name);
    }
    return group;
}

std::vector<std::vector<std::string>> GarrisonEscape::AllGroups(CityInfo& city)
{
    std::vector<std::vector<std::string>> groups;
    // Each call removes at least one name from a garrison that is not empty, so this ends.
    while (!city.Generals.empty()) {
        groups.push_back(NextGroup(city));
    }
    return groups;
}
