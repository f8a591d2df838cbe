#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "WiseDescription". The description of a strategist skill, by skill id.
class XMLDataWiseDescription
{
public:
    std::string Sequence;
    std::string Description;

    using Dictionary = XMLDataDictionary<std::string, XMLDataWiseDescription>;
    // The table at a resource path, keyed by Sequence; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataWiseDescription, std::string>& TableShape();
};
