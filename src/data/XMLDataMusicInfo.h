#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "MusicInfo". A music description; only the scripts read it.
class XMLDataMusicInfo
{
public:
    int ID = 0;
    std::string Description;

    using Dictionary = XMLDataDictionary<int, XMLDataMusicInfo>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataMusicInfo, int>& TableShape();
};
