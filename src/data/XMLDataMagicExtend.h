#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "MagicExtend". A special-kill definition.
class XMLDataMagicExtend
{
public:
    int Sequence = 0;
    std::string Name;
    int Attack = 0;
    int Attrib = 0;
    int Direction = 0;
    int Format = 0;
    int Scale = 0;
    std::string Offset;
    int Release = 0;
    int Fly = 0;
    int Hit = 0;

    using Dictionary = XMLDataDictionary<int, XMLDataMagicExtend>;
    // The table at a resource path, keyed by Sequence; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataMagicExtend, int>& TableShape();
};
