#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "ConfigPropertyDescription". A description of a configurable property; only the scripts
// read it.
class XMLDataConfigPropertyDescription
{
public:
    int ID = 0;
    std::string Config;
    std::string Property;
    std::string Name;
    int Select = 0;
    std::string Param1;
    std::string Param2;
    std::string Description;

    using Dictionary = XMLDataDictionary<int, XMLDataConfigPropertyDescription>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataConfigPropertyDescription, int>& TableShape();
};
