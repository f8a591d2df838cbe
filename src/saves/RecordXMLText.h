#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

// The one text form of every save document: UTF-8 without byte-order mark or declaration, two blanks of indent per
// level, line feeds, " />" for elements without children, attributes in the order they were set, every value
// escaped so that it cannot break a line, and no line break after the root's end tag.
struct RecordXMLText
{
    static std::string Save(const pugi::xml_node& root);
    // Appends the escaped attribute value: & < > " as entities, control characters as numeric references.
    static void AppendEscaped(std::string& out, std::string_view value);
    // The parsed document; RecordError naming `what` and the parser's reason when the text is not well-formed.
    static std::unique_ptr<pugi::xml_document> Parse(std::string_view text, const char* what);
};
