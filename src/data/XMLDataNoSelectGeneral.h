#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "NoSelectGeneral". A general left out of general lists.
class XMLDataNoSelectGeneral
{
public:
    std::string Name;

    using Dictionary = XMLDataDictionary<std::string, XMLDataNoSelectGeneral>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataNoSelectGeneral, std::string>& TableShape();
};
