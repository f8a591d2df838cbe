/*
 * Decides, for one character at a time, whether it may go into a field's text. The answer depends
 * on the content type, the text already there and the caret, so an insertion in the middle is
 * judged by its surroundings. Finished text is not validated: a lone "-" can stand in a number
 * field.
 */
#include "engine/ui/InputContentType.h"

#include <string_view>

namespace engine {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsPrintable(char32_t c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

bool Has(const std::u32string& text, char32_t c)
{
    return text.find(c) != std::u32string::npos;
}

} // namespace

InputContentType InputContentTypeFromCode(int code)
{
    return code >= 0 && code <= 9 ? static_cast<InputContentType>(code) : InputContentType::Standard;
}

bool IsMasked(InputContentType type)
{
    return type == InputContentType::Password || type == InputContentType::Pin;
}

bool AcceptsCharacter(InputContentType type, const std::u32string& text, size_t caret, char32_t c)
{
    // Control characters are refused for every type, before its own rule is looked at.
    if (!IsPrintable(c)) {
        return false;
    }
    switch (type) {
    case InputContentType::IntegerNumber:
        if (c == U'-') {
            return caret == 0 && !Has(text, U'-');
        }
        // Nothing may go in front of an existing minus: with "-5" and the caret at 0, a '7' would
        // give "7-5".
        return IsDigit(c) && !(caret == 0 && !text.empty() && text[0] == U'-');
    case InputContentType::DecimalNumber:
        if (c == U'-') {
            return caret == 0 && !Has(text, U'-');
        }
        if (c == U'.') {
            return !Has(text, U'.') && !(caret == 0 && !text.empty() && text[0] == U'-');
        }
        return IsDigit(c) && !(caret == 0 && !text.empty() && text[0] == U'-');
    case InputContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case InputContentType::Name:
        if (c == U' ') {
            // Both neighbours are checked, so in "a b" a space is refused at caret 1 and at caret
            // 2. Reading text[caret - 1] needs a caret no greater than the text's length.
            return caret > 0 && text[caret - 1] != U' ' && (caret >= text.size() || text[caret] != U' ');
        }
        if (c == U'\'') {
            return !Has(text, U'\'');
        }
        return IsAsciiLetter(c) || c >= 0x00C0;
    case InputContentType::EmailAddress:
        if (c == U'@') {
            return !Has(text, U'@');
        }
        return IsDigit(c) || IsAsciiLetter(c) ||
               std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    case InputContentType::Pin:
        return IsDigit(c);
    default:
        return true;
    }
}

} // namespace engine
