/*
 * Turns text into optional values in stages: white space is trimmed, the sign is taken off, the
 * shape of the rest is checked, and std::from_chars converts it. The sign is put back at the end,
 * so the range checks and the overflow test work on the magnitude. Text that fails a stage gives
 * an empty result, not an exception.
 */
#include "framework/NumberText.h"

#include "engine/ui/TextTools.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace NumberText {

namespace {

// A plain range test does not depend on the locale and accepts negative char values, which
// std::isdigit does not.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits off a leading sign; from_chars takes '-' but not '+'.
std::string_view TakeSign(std::string_view text, bool& negative)
{
    negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

// Whether the text is digits with at most one '.', at least one digit, then an optional exponent.
bool IsDecimalShape(std::string_view text)
{
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // "5." and ".5" pass with one digit each, while "." or an empty text stops here.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        // An exponent mark needs digits after it, so "1e" and "1e+" are rejected.
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Anything left over, such as the second point in "1.2.3", makes the text invalid.
    return i == text.size();
}

// The power of ten of the first significant digit of a text of decimal shape (0 for "5", 2 for "123", -1 for
// "0.5"); only its sign is used, to tell an overflow from an underflow.
long long DecimalOrder(std::string_view text)
{
    size_t i = 0;
    long long order = 0;
    bool seenSignificant = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (seenSignificant || text[i] != '0') {
            // The first significant digit adds nothing and later ones add 1, so "0123" gives 2.
            order += seenSignificant ? 1 : 0;
            seenSignificant = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]) && !seenSignificant; ++i) {
            // Each place up to the first non-zero digit lowers the order: "0.05" goes to -1, then
            // to -2.
            --order;
            seenSignificant = text[i] != '0';
        }
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        long long exponent = 0;
        for (; i < text.size(); ++i) {
            // The cap keeps a very long exponent from overflowing and leaves its sign, which is
            // what matters to the caller.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
        }
        order += negative ? -exponent : exponent;
    }
    return order;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    bool negative = false;
    std::string_view digits = TakeSign(engine::TextTools::TrimAscii(text), negative);
    // from_chars accepts a '-' itself, so without this test "--5" or "+-5" would pass with two
    // signs.
    if (digits.empty() || !IsDigit(digits.front())) {
        return std::nullopt;
    }
    // The wider type holds 2147483648, so "-2147483648" can be negated and still pass the int
    // range check below.
    long long value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text)
{
    bool negative = false;
    std::string_view body = TakeSign(engine::TextTools::TrimAscii(text), negative);
    // from_chars would also accept words such as "inf" and "nan"; the shape check keeps them out.
    if (!IsDecimalShape(body)) {
        return std::nullopt;
    }
    float value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched when out of range, so it is chosen here: "1e39"
        // has order 39 and gives infinity, "1e-50" has order -50 and gives zero.
        value = DecimalOrder(body) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> ParseBool(std::string_view text)
{
    std::string_view t = engine::TextTools::TrimAscii(text);
    // Only the input's letters are lowered, so the word passed in must be lower case.
    auto equals = [t](std::string_view word) {
        return t.size() == word.size() && std::equal(t.begin(), t.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
               });
    };
    if (equals("true")) {
        return true;
    }
    if (equals("false")) {
        return false;
    }
    return std::nullopt;
}

} // namespace NumberText
