#pragma once

#include <string>

namespace engine {

// What an input field accepts, by the integer codes that templates, scripts and callers use. Published: the
// numbers never change.
//   0 Standard       anything printable
//   1 Autocorrected  as Standard (no platform correction here)
//   2 IntegerNumber  digits, with one leading '-'
//   3 DecimalNumber  digits, one '.', one leading '-'
//   4 Alphanumeric   ASCII letters and digits
//   5 Name           letters (any script) and single spaces between words, apostrophes
//   6 EmailAddress   ASCII letters, digits and "!#$%&'*+-/=?^_`{|}~.", one '@'
//   7 Password       anything printable, shown as '*'
//   8 Pin            digits, shown as '*'
//   9 Custom         as Standard
enum class InputContentType
{
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
};

// The content type of a code; codes outside 0..9 count as Standard.
InputContentType InputContentTypeFromCode(int code);
// Whether `c` may be inserted into `text` at code point `caret`.
bool AcceptsCharacter(InputContentType type, const std::u32string& text, size_t caret, char32_t c);
// Whether the type shows its text masked.
bool IsMasked(InputContentType type);

} // namespace engine
