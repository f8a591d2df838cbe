#pragma once

#include <memory>
#include <string>
#include <vector>

class GeneralInfo;
class XMLDataFuben;

// What the generals sent into a dungeon bring back to the campaign when it is won. Called by WorldMapControl
// OnFubenOverHandle ("End"): Keep before the campaign's backup is loaded, Apply after it.
struct DungeonGains
{
    struct Kept
    {
        // The campaign's name of the general.
        std::string name;
        // His dungeon record, held past the store's reset; null when the dungeon store had none.
        std::shared_ptr<GeneralInfo> record;
    };
    static constexpr const char* kRenamedSuffix = "01";

    // For each sent name, the dungeon record that carried him: the one renamed with "01" when the dungeon had a
    // namesake of its own, else the one under his name.
    static std::vector<Kept> Keep(const std::vector<std::string>& sentGenerals);
    // Onto the campaign's generals: each kept record's levels, values, items, troops and duel counts, then the
    // dungeon's strength bonus for every sent general in the store.
    static void Apply(const std::vector<Kept>& kept, int strengthBonus);
    // The first dungeon row with that scenario number, or null.
    static std::shared_ptr<XMLDataFuben> FindRow(int fuBenID);
    // The row's award names that the item table knows, in their order.
    static std::vector<std::string> AwardItems(const XMLDataFuben& row);
};
