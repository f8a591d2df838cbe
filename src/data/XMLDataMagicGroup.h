#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "MagicGroup". A skill combination.
class XMLDataMagicGroup
{
public:
    std::string Sequence;
    std::string Name;
    std::optional<std::vector<std::string>> Group;

    using Dictionary = XMLDataDictionary<std::string, XMLDataMagicGroup>;
    // The table at a resource path, keyed by Sequence; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataMagicGroup, std::string>& TableShape();
};
