#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralPromotion". A title: the least number of the king's cities and the least level,
// strength and intellect it asks, and the strategist skills and special kill it grants.
class XMLDataGeneralPromotion
{
public:
    std::string Title;
    int City = 0;
    int Level = 0;
    int Strength = 0;
    int Intellect = 0;
    std::optional<std::vector<std::string>> Wise;
    std::optional<std::vector<std::string>> WiseName;
    int MagicExtend = 0;
    std::string MagicExtendName;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralPromotion>;
    // The table at a resource path, keyed by Title; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralPromotion, std::string>& TableShape();
};
