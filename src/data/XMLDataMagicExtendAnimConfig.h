#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "MagicExtendAnimConfig". A special-kill animation.
class XMLDataMagicExtendAnimConfig
{
public:
    int ID = 0;
    std::string Name;
    std::string Directory;
    std::string Anim;

    using Dictionary = XMLDataDictionary<int, XMLDataMagicExtendAnimConfig>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataMagicExtendAnimConfig, int>& TableShape();
};
