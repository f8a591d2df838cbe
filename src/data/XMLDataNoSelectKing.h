#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "NoSelectKing". A king left out of king lists.
class XMLDataNoSelectKing
{
public:
    std::string Name;

    using Dictionary = XMLDataDictionary<std::string, XMLDataNoSelectKing>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataNoSelectKing, std::string>& TableShape();
};
