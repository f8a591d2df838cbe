#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralFace". A general's face pictures by year; Year and Face are parallel.
class XMLDataGeneralFace
{
public:
    std::string Name;
    std::optional<std::vector<int>> Year;
    std::optional<std::vector<std::string>> Face;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralFace>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralFace, std::string>& TableShape();
};
