#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "AwardConfig". The items (names separated by ",") that may be awarded when this general
// of a god king is beaten.
class XMLDataAwardConfig
{
public:
    std::string Name;
    std::string Award;

    using Dictionary = XMLDataDictionary<std::string, XMLDataAwardConfig>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataAwardConfig, std::string>& TableShape();
};
