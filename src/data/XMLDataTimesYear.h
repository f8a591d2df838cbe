#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "TimesYear". An era: its first and last year.
class XMLDataTimesYear
{
public:
    int ID = 0;
    int From = 0;
    int To = 0;

    using Dictionary = XMLDataDictionary<int, XMLDataTimesYear>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataTimesYear, int>& TableShape();
};
