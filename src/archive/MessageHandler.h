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

    void ToXML(const std::string& text, const std::string& outFolder);
    void Handler(const std::string& section, const std::string& saveFileName);
};

} // namespace kq2toxml
