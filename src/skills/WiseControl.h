#pragma once

#include "framework/Singleton.h"

#include <memory>
#include <string>

class XMLDataObjectHiddenAttributes;

// The strategist-skill controller of a battle.
class WiseControl : public Singleton<WiseControl>
{
public:
    // Set from the left side's strategist for the pending battle; the battle reads it.
    bool IsHouXuanChuZhen = false;

    // Clears the flag, then sets it from the left side's strategist of the pending battle. Without a battle
    // there is no strategist, so the flag stays clear.
    void CheckHouXuanChuZhen();

    // The item's row of hidden strategist skills, or null when it has none (or the table is not loaded).
    std::shared_ptr<XMLDataObjectHiddenAttributes> GetObjectHiddenAttributes(const std::string& itemName) const;
};
