#pragma once

#include <string>
#include <vector>

// The choices shared by cities and armies over a list of general names held in the store.
struct MajorWisePick
{
    // The first general, replaced by each later one who is stronger or who is `king`. Names that are no general of
    // the store count as strength 0; an empty list gives the empty text.
    static std::string PickMajor(const std::vector<std::string>& generals, const std::string& king);
    // The first general, replaced by each later one who is cleverer (ties keep the earlier).
    static std::string PickWise(const std::vector<std::string>& generals);
    // Foot soldiers plus cavalry over the generals (each lowered to its maximum first).
    static int TotalSoldier(const std::vector<std::string>& generals);
};
