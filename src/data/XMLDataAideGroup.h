#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "AideGroup". The group skills of a commander (Major) and his aide in battle: Skill ids
// with their display names, parallel.
class XMLDataAideGroup
{
public:
    int ID = 0;
    std::string Major;
    std::string Aide;
    std::optional<std::vector<int>> Skill;
    std::optional<std::vector<std::string>> SkillName;

    using Dictionary = XMLDataDictionary<int, XMLDataAideGroup>;
    // The table at a resource path, keyed by ID; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataAideGroup, int>& TableShape();
};
