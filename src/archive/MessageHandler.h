#pragma once

#include <string>

namespace kq2toxml {

// The MESSAGE file: the message texts as one single-record sheet.
class MessageHandler
{
public:
    std::string content;
    std::string sheetName = "Message";
    std::string sectionName = "MESSAGE";

    void ToXML(const std::string& content, const std::string& outDir);
    void Handler(const std::string& sectionName, const std::string& saveFileName);
};

} // namespace kq2toxml
