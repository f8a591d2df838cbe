#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "AssaultCG". A general's assault cut-in picture (Shape) and its layout; FullScreen 1 for
// a full-screen picture.
class XMLDataAssaultCG
{
public:
    std::string Name;
    int FullScreen = 0;
    int Position = 0;
    int Frame = 0;
    std::string Shape;

    using Dictionary = XMLDataDictionary<std::string, XMLDataAssaultCG>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataAssaultCG, std::string>& TableShape();
};
