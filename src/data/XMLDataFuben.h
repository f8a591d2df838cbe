#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "Fuben". A dungeon by the map city that holds it: the item needed to enter (Thing), the
// dungeon's scenario number (Index), the city given to the entering army (ToCity), the strength gained and the award.
class XMLDataFuben
{
public:
    std::string City;
    int Index = 0;
    std::string Thing;
    std::string ToCity;
    int Strength = 0;
    std::string Award;

    using Dictionary = XMLDataDictionary<std::string, XMLDataFuben>;
    // The table at a resource path, keyed by City; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataFuben, std::string>& TableShape();
};
