#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "EventsBG". A background picture of historical events.
class XMLDataEventsBG
{
public:
    std::string Path;

    using Dictionary = XMLDataDictionary<std::string, XMLDataEventsBG>;
    // The table at a resource path, keyed by Path; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataEventsBG, std::string>& TableShape();
};
