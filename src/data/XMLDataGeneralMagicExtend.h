#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralMagicExtend". A general's special kills: Sequence numbers of MagicExtend (0 for
// none) with their names.
class XMLDataGeneralMagicExtend
{
public:
    std::string Name;
    std::optional<std::vector<std::string>> MagicName;
    std::optional<std::vector<int>> Magic;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralMagicExtend>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralMagicExtend, std::string>& TableShape();
};
