/*
 * Turns sheet text into a pugixml tree and hands out the text inside its nodes. Parse loads the
 * text and then checks the top level itself, because the fragment option makes pugixml accept
 * documents with no root or several. A missing sheet throws while a malformed one is logged and
 * gives null, so callers have to deal with both. Nodes are handles into the tree and are valid
 * only while the document lives.
 */
#include "data/SheetDocument.h"

#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"

#include <stdexcept>

namespace {

// As a fragment, so that text outside the root element is kept and found.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

// Logged faults and thrown errors share this format.
std::string Message(std::string_view path, std::string_view message)
{
    return "Function:GetData,File:" + std::string(path) + ",message:" + std::string(message);
}

// What the parser accepts beyond XML: anything but one element (and comments or instructions) at the top.
std::optional<std::string> TopLevelFault(const pugi::xml_document& document)
{
    // Comments and instructions are not counted: a comment and one element give 1 and no fault,
    // two elements give 2 and a fault.
    int elements = 0;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) {
            ++elements;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            return "Text outside the root element.";
        }
    }
    if (elements != 1) {
        return elements == 0 ? "Root element is missing." : "More than one root element.";
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<SheetDocument> SheetDocument::Parse(const SheetText& sheet)
{
    if (!sheet.text) {
        Fail(sheet.path, "no such sheet");
    }
    auto parsed = std::make_unique<SheetDocument>();
    parsed->m_path = sheet.path;
    std::string text(engine::TextTools::TrimWhiteSpace(*sheet.text));
    // load_buffer copies the text, so the local string may go away afterwards. An error's offset
    // counts from the start of the trimmed text.
    pugi::xml_parse_result result =
        parsed->m_document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    std::optional<std::string> fault;
    if (!result) {
        fault = std::string(result.description()) + " (offset " + std::to_string(result.offset) + ")";
    } else {
        fault = TopLevelFault(parsed->m_document);
    }
    if (fault) {
        engine::Log::Error(Message(sheet.path, *fault));
        return nullptr;
    }
    return parsed;
}

std::optional<std::string> SheetDocument::ChildText(const char* name) const
{
    pugi::xml_node child = Root().child(name);
    if (!child) {
        return std::nullopt;
    }
    // An element that is present but empty gives an empty text, not none.
    return InnerText(child);
}

// An element holding "a", a child with "b" and then "c" gives "abc". The walk visits descendants
// only, so a text node passed in directly gives an empty text.
std::string SheetDocument::InnerText(pugi::xml_node node)
{
    // pugixml walks the tree without recursion, so a deeply nested sheet cannot exhaust the stack.
    struct Collector : pugi::xml_tree_walker
    {
        std::string text;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                text += n.value();
            }
            // Returning false would end the walk at this node.
            return true;
        }
    } collector;
    node.traverse(collector);
    return collector.text;
}

void SheetDocument::Fail(std::string_view path, std::string_view message)
{
    throw std::runtime_error(Message(path, message));
}
