/*
 * Trims and splits text by returning views into the caller's buffer, so the buffer must outlive
 * them; SplitToStrings alone copies. The two ASCII trims differ only in the blanks they give
 * TrimBytes, while TrimWhiteSpace decodes code points. The splitting functions all end in
 * SplitAtAny.
 */
#include "engine/ui/TextTools.h"

#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine::TextTools {

namespace {

std::string_view TrimBytes(std::string_view text, std::string_view blanks)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string_view TrimWhiteSpace(std::string_view text)
{
    // These starting values leave start beyond end when no text is found, which gives the empty
    // result. For " a b " start becomes 1 and end 4, leaving "a b".
    size_t start = text.size();
    size_t end = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = i;
        if (!Utf8::IsWhiteSpace(Utf8::Next(text, i))) {
            start = std::min(start, at);
            end = i;
        }
    }
    return start < end ? text.substr(start, end - start) : std::string_view();
}

std::string_view TrimAscii(std::string_view text)
{
    return TrimBytes(text, " \t\n\v\f\r");
}

std::string_view TrimXmlSpace(std::string_view text)
{
    return TrimBytes(text, " \t\n\r");
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    return SplitAtAny(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitToStrings(std::string_view text, char separator)
{
    const std::vector<std::string_view> pieces = Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find_first_of(separators, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // After a trailing separator start equals the size, where substr is still valid and yields
        // the last, empty piece.
        start = at + 1;
    }
}

} // namespace engine::TextTools
