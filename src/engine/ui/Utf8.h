#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 as text is stored everywhere; layout and editing work on code points. Bytes that are not valid UTF-8
// (stray continuation bytes, overlong or truncated sequences, surrogates) decode to U+FFFD one byte at a time.
namespace Utf8 {

// The code point at text[i], advancing i past it; i must be before the end.
char32_t Next(std::string_view text, size_t& i);
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
size_t CountCodePoints(std::string_view text);
// Whether the code point has the Unicode White_Space property (ASCII blanks, no-break and ideographic spaces...).
bool IsWhiteSpace(char32_t codePoint);

} // namespace Utf8

} // namespace engine
