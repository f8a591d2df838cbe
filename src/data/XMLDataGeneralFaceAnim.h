#pragma once

#include "data/XMLDataShape.h"

#include <optional>
#include <string>
#include <vector>

// A row of the extended table "GeneralFaceAnim". An animated face: its sprite folder and frame script.
class XMLDataGeneralFaceAnim
{
public:
    std::string Name;
    std::string Directory;
    std::string Wait;

    using Dictionary = XMLDataDictionary<std::string, XMLDataGeneralFaceAnim>;
    // The table at a resource path, keyed by Name; null when there is none (see XMLDataTable).
    static std::shared_ptr<Dictionary> LoadConfig(const std::string& path);
    static const XMLDataShape<XMLDataGeneralFaceAnim, std::string>& TableShape();
};
