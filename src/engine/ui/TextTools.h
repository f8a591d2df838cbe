#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Trims and splits for every text the game reads. A trim is chosen by the kind of text: Unicode white space for
// what people write and read (names, sheet cells, searches), where a full-width space is as blank as an ASCII
// one; fixed ASCII sets for machine texts (numbers, paths, animation scripts, XML values). Results view the
// argument.
namespace TextTools {

// Without Unicode White_Space at either end (ASCII blanks, no-break, ideographic and other spaces); a byte that
// is not valid UTF-8 counts as text.
std::string_view TrimWhiteSpace(std::string_view text);
// Without the C locale's blanks at either end: space, tab, line feed, vertical tab, form feed, carriage return.
std::string_view TrimAscii(std::string_view text);
// Without XML's white space at either end: space, tab, line feed, carriage return.
std::string_view TrimXmlSpace(std::string_view text);

// The pieces between separators, empty ones kept: "a,,b," gives "a", "", "b", "", and the empty text one empty
// piece.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The same pieces as texts of their own, for lists kept after the text goes.
std::vector<std::string> SplitToStrings(std::string_view text, char separator);
// The same, cutting at any of the separator bytes (ASCII characters).
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators);

} // namespace TextTools

} // namespace engine
