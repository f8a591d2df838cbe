#pragma once

#include <string>
#include <vector>

class CityInfo;

// The garrison of a fallen city leaving in groups. Called by WorldMapControl SetEscapeFromCity and
// SetEscapeFromCity1, which make one fleeing army of each group.
struct GarrisonEscape
{
    // At most five names from the back of the garrison, last first; each leaves the city (a name without a record
    // is dropped from the garrison too, so the walk always ends). Empty once the garrison is.
    static std::vector<std::string> NextGroup(CityInfo& city);
    // Every group until the garrison is empty.
    static std::vector<std::vector<std::string>> AllGroups(CityInfo& city);

    static constexpr size_t kGroupSize = 5;
};
