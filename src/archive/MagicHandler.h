#pragma once

#include <string>

namespace kq2toxml {

// The MAGIC file: the general skills and the strategies, each a record sheet of the records with a Sequence.
class MagicHandler
{
public:
    std::string content;
    std::string sheetMagic = "Magic";
    std::string sheetWise = "Wise";
    std::string sectionName1 = "MAGIC";
    std::string sectionName2 = "WISE";

    void ToXml(const std::string& text, const std::string& outFolder);
    void Handler(const std::string& section, const std::string& saveFileName);
};

} // namespace kq2toxml
