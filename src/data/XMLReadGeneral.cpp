/*
 * Loads a scenario's generals through the sheet reader, handing it a callback that checks each
 * general's troop type against the known keys.
 */
#include "data/XMLReadGeneral.h"

#include "engine/core/Random.h"

#include <algorithm>

XMLReadGeneral::XMLReadGeneral(std::string_view path, std::span<const std::string> forceKeys)
    : XMLReadGeneral(SheetText::Load(path), forceKeys)
{}

// The callback captures a span, not a copy, so the key list must outlive its use.
XMLReadGeneral::XMLReadGeneral(const SheetText& sheet, std::span<const std::string> forceKeys)
    : SheetReader(sheet, [forceKeys](DataGeneral& general) { RepairForce(general, forceKeys); })
{}

void XMLReadGeneral::RepairForce(DataGeneral& general, std::span<const std::string> forceKeys)
{
    // A known UseForce leaves the record alone, even where Force differs from it.
    if (std::find(forceKeys.begin(), forceKeys.end(), general.UseForce) != forceKeys.end()) {
        return;
    }
    std::string key;
    // With three keys the draw gives 0, 1 or 2; with none there is no element to index.
    if (!forceKeys.empty()) {
        // Every position from the first to the last can be drawn (the upper bound is excluded).
        key = forceKeys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(forceKeys.size())))];
    }
    general.Force = key;
    general.UseForce = key;
}
