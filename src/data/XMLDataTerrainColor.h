#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "TerrainColor". A terrain colour as the extended-table reader sees it (the terrain colour
// file has its own reader too).
class XMLDataTerrainColor
{
public:
    std::string Name;
    int Sequence = 0;
    std::string Color;

    using Dictionary = XMLDataDictionary<std::string, XMLDataTerrainColor>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataTerrainColor, std::string>& TableShape();
};
