#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralLevelUp". A general's gains per level.
class XMLDataGeneralLevelUp
{
public:
    std::string Name;
    int HP = 0;
    int MP = 0;
    int Strength = 0;
    int Intellect = 0;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralLevelUp>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralLevelUp, std::string>& TableShape();
};
