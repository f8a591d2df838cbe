#pragma once

#include <optional>
#include <string_view>

// Numbers in table and script text, read by the rules of the game's fixed culture (en-US: '.' as the decimal
// point, '-' and '+' as signs) whatever the process locale.
namespace NumberText {

// White space ("white" below) is the C locale's: blank, tab, line feed, vertical tab, form feed, carriage return.

// [white][sign]digits[white]; none when that is not the whole text or the value does not fit.
std::optional<int> ParseInt(std::string_view text);
// [white][sign](digits[.[digits]] | .digits)[(e|E)[sign]digits][white]; values beyond the float range give
// infinity, values below it zero.
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case, with white space around; none otherwise.
std::optional<bool> ParseBool(std::string_view text);

} // namespace NumberText
