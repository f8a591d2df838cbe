/*
 * Does the type-independent work behind the templates in the header: fetching the text, parsing
 * it, gathering repeated elements and raising format errors. Load calls LoadText, then Parse calls
 * ParseDocument before it walks the rows and runs each field's reader. Syntax errors are logged
 * and returned as false, while a bad integer item throws.
 */
#include "data/XMLDataTable.h"

#include "data/SheetDocument.h"
#include "engine/ui/TextTools.h"
#include "framework/ResourcesManager.h"

#include <algorithm>

std::optional<std::string> XMLDataTable::LoadText(const std::string& path)
{
    return ResourcesManager::Instance().LoadText(path);
}

namespace {

// "Line L, position P." of an offset into the text, both counted from 1.
std::string PlaceOf(std::string_view text, ptrdiff_t offset)
{
    // Clamped so that a negative offset means the start and one past the text means its end.
    size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return " Line " + std::to_string(line) + ", position " + std::to_string(end - lineStart + 1) + ".";
}

} // namespace

bool XMLDataTable::ParseDocument(std::string_view text, pugi::xml_document& doc)
{
    // Offsets count from the trimmed text, so leading blank lines are not in the reported line
    // numbers.
    std::string_view trimmed = engine::TextTools::TrimAscii(text);
    // As a fragment, so that text outside the root element is kept and found rather than dropped.
    pugi::xml_parse_result parsed = doc.load_buffer(trimmed.data(), trimmed.size(),
                                                    pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed) {
        engine::Log::Error(std::string(parsed.description()) + "." + PlaceOf(trimmed, parsed.offset));
        return false;
    }
    int roots = 0;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // The place of the text itself, past the white space that leads it.
            const std::string_view value = node.value();
            // A CDATA section of white space alone finds nothing, so the lead becomes its whole
            // length.
            const size_t lead = std::min(value.find_first_not_of(" \t\r\n"), value.size());
            engine::Log::Error("Data at the root level is invalid." +
                               PlaceOf(trimmed, node.offset_debug() + static_cast<ptrdiff_t>(lead)));
            return false;
        }
        if (node.type() == pugi::node_element && ++roots == 2) {
            // offset_debug points at the name, one past the "<".
            engine::Log::Error("There are multiple root elements." + PlaceOf(trimmed, node.offset_debug() - 1));
            return false;
        }
    }
    // Fragment parsing accepts a text without any element, so that case has to be caught here.
    if (roots == 0) {
        engine::Log::Error("No document element found." + PlaceOf(trimmed, 0));
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> XMLDataTable::ChildTexts(const pugi::xml_node& row, const char* name)
{
    // Stays null until the first match, which keeps "no such child" apart from a child with empty
    // text.
    std::optional<std::vector<std::string>> texts;
    for (pugi::xml_node child : row.children(name)) {
        if (!texts) {
            texts.emplace();
        }
        texts->push_back(SheetDocument::InnerText(child));
    }
    return texts;
}

void XMLDataTable::ThrowBadItem(const XMLDataPlace& place, const char* name, size_t item, const std::string& text)
{
    // Rows and items count from 1, as in: row 3, Year item 2: "x" is not an integer.
    throw XMLDataFormatError(place.source + ", row " + std::to_string(place.row) + ", " + name + " item " +
                             std::to_string(item) + ": \"" + text + "\" is not an integer");
}
