#pragma once

#include <string>

namespace kq2toxml {

// The DROLM file: the system values as a single-record sheet, the terrains and the items as record sheets.
class VarnekINIHandler
{
public:
    std::string content;
    std::string sheetSystem = "System";
    std::string sheetTerrain = "Terrain";
    std::string sheetItem = "Item";
    std::string sectionName1 = "SYSTEM";
    std::string sectionName2 = "TERRAIN";
    std::string sectionName3 = "ITEM";

    void ToXml(const std::string& text, const std::string& outFolder);
    void SystemHandler(const std::string& saveFileName);
    void Handler(const std::string& section, const std::string& saveFileName);
};

} // namespace kq2toxml
