#pragma once

#include <array>
#include <string>

namespace kq2toxml {

// A scenario file (TIMES...): its header as a single-record sheet, then kings, cities, roads and generals as record
// sheets, each named after the file.
class TimesHandler
{
public:
    std::string content;
    std::array<std::string, 5> sheets{"System", "King", "City", "Path", "General"};
    std::array<std::string, 5> sectionName{"SYSTEM", "KINGXX", "CITYXX", "PATHXX", "GENERAL"};

    void ToXml(const std::string& text, const std::string& sourceFile, const std::string& outFolder);
    void SystemHandler(const std::string& saveFileName);
    void Handler(const std::string& section, const std::string& saveFileName);
    // Every record but the first; one without "WISESKILL" gets it with the default "1, 11".
    void GeneralHandler(const std::string& section, const std::string& saveFileName);
};

} // namespace kq2toxml
