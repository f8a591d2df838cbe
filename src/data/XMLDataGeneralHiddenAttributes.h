#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralHiddenAttributes". A general's hidden strategist skills: their names, skill ids
// and percent chances, all parallel.
class XMLDataGeneralHiddenAttributes
{
public:
    std::string Name;
    std::optional<std::vector<std::string>> WiseName;
    std::optional<std::vector<std::string>> Wise;
    std::optional<std::vector<int>> Chance;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralHiddenAttributes>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralHiddenAttributes, std::string>& TableShape();
};
