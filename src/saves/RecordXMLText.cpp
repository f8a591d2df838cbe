/*
 * Turns a pugixml tree into text and text back into a tree. Save walks the elements depth first,
 * leaving out text, comments and other node kinds, and keeps the ancestors still to be closed on
 * its own stack, whose size is also the indent depth. Parse goes the other way and reports bad
 * text as RecordError.
 */
#include "saves/RecordXMLText.h"

#include "saves/RecordError.h"

#include <vector>

namespace {

bool IsElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

pugi::xml_node FirstElement(const pugi::xml_node& parent)
{
    return parent.find_child(IsElement);
}

pugi::xml_node NextElement(const pugi::xml_node& node)
{
    pugi::xml_node next = node.next_sibling();
    while (next && !IsElement(next)) {
        next = next.next_sibling();
    }
    return next;
}

void AppendStartTag(std::string& out, const pugi::xml_node& node, size_t depth)
{
    out.append(depth * 2, ' ');
    out += '<';
    out += node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        RecordXMLText::AppendEscaped(out, attribute.value());
        out += '"';
    }
}

void AppendEndTag(std::string& out, const pugi::xml_node& node, size_t depth)
{
    out += '\n';
    out.append(depth * 2, ' ');
    out += "</";
    out += node.name();
    out += '>';
}

} // namespace

// Expects an element, since a document node has no name to write; a null node gives an empty
// string. A root A with one childless B comes out as three lines: A's start tag, B indented by two
// blanks, A's end tag.
std::string RecordXMLText::Save(const pugi::xml_node& root)
{
    std::string out;
    out.reserve(4096);
    // Walked without recursion: a document read from a file may nest deeper than the stack would allow.
    std::vector<pugi::xml_node> open;
    pugi::xml_node node = root;
    while (node) {
        AppendStartTag(out, node, open.size());
        if (pugi::xml_node child = FirstElement(node)) {
            out += '>';
            open.push_back(node);
            out += '\n';
            node = child;
            continue;
        }
        out += " />";
        // An empty stack means this is the root itself, whose siblings must not be written.
        if (open.empty()) {
            break;
        }
        node = NextElement(node);
        // Runs once for each ancestor whose last element was just written, so several end tags can
        // follow one leaf. The pop comes before AppendEndTag so that the depth matches that of the
        // start tag.
        while (!node && !open.empty()) {
            pugi::xml_node parent = open.back();
            open.pop_back();
            AppendEndTag(out, parent, open.size());
            node = open.empty() ? pugi::xml_node() : NextElement(parent);
        }
        if (node) {
            out += '\n';
        }
    }
    return out;
}

void RecordXMLText::AppendEscaped(std::string& out, std::string_view value)
{
    for (char c : value) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be taken for control characters. A line feed becomes the numeric reference 10.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "&#";
                out += std::to_string(static_cast<int>(c));
                out += ';';
            } else {
                out += c;
            }
        }
    }
}

std::unique_ptr<pugi::xml_document> RecordXMLText::Parse(std::string_view text, const char* what)
{
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer copies the text, so the view need not outlive the call.
    pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw RecordError(std::string(what) + " is not well-formed XML (" + result.description() + " at byte " +
                          std::to_string(result.offset) + ")");
    }
    if (!document->document_element()) {
        throw RecordError(std::string(what) + " has no root element");
    }
    return document;
}
