#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "LovePoem". A pair of poem lines; only the scripts read it.
class XMLDataLovePoem
{
public:
    int ID = 0;
    std::string Up;
    std::string Down;
    std::string From;

    using Dictionary = XMLDataDictionary<int, XMLDataLovePoem>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataLovePoem, int>& TableShape();
};
