#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralType". A general body type: its flags and the sounds of charge, surrender,
// victory and death.
class XMLDataGeneralType
{
public:
    int Type = 0;
    int Boss = 0;
    int Woman = 0;
    std::string RushSound;
    std::string YieldSound;
    std::string VictorySound;
    std::string DeathSound;

    using Dictionary = XMLDataDictionary<int, XMLDataGeneralType>;
    // The table at a resource path, keyed by Type; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralType, int>& TableShape();
};
