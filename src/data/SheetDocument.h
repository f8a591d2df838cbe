#pragma once

#include "data/SheetField.h"
#include "data/SheetText.h"

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

// A converted sheet parsed: the whole text trimmed, then read as XML with comments and processing instructions kept
// as nodes (they count where a field comes from a node's position) and white space between elements dropped.
class SheetDocument
{
public:
    // The parsed sheet; null, after the error "Function:GetData,File:" + path + ",message:" + the parser's message,
    // when the text is not well-formed XML. A missing sheet is an error raised to the caller.
    static std::unique_ptr<SheetDocument> Parse(const SheetText& sheet);

    const std::string& Path() const { return m_path; }
    pugi::xml_node Root() const { return m_document.document_element(); }

    // The inner text of the first child element of the root with this name; none when there is no such child.
    std::optional<std::string> ChildText(const char* name) const;
    // A single-record sheet's fields, each from the inner text of the child element of its name.
    template <class R> void ReadChildren(R& record, std::span<const SheetField<R>> fields) const
    {
        for (const SheetField<R>& field : fields) {
            std::optional<std::string> text = ChildText(field.name);
            field.read(record, text ? text->c_str() : nullptr);
        }
    }

    // Every text inside the node, in document order, as one text.
    static std::string InnerText(pugi::xml_node node);
    // The error that ends the load of a sheet: "Function:GetData,File:" + path + ",message:" + message.
    [[noreturn]] static void Fail(std::string_view path, std::string_view message);

private:
    std::string m_path;
    pugi::xml_document m_document;
};
