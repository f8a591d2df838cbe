/*
 * Converts field values to template text and back. Parsers for numbers, vectors and colours share
 * one strict number reader, and bad text leaves each parser as a FieldError through Fail, quoting
 * the text as given. Writers produce forms that the matching parsers accept.
 */
#include "engine/resources/FieldText.h"

#include "engine/ui/TextTools.h"

#include <array>
#include <cmath>

namespace engine::FieldText {

namespace {

template <class F> bool ReadFloating(std::string_view text, F& out)
{
    std::string_view t = TextTools::TrimXmlSpace(text);
    // from_chars refuses a leading plus, so "+1.5" is read as "1.5". "+-1" keeps its plus and is
    // therefore rejected, as is a lone "+".
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') {
        t.remove_prefix(1);
    }
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::general);
    // The whole text must be used up, so "1.5f" fails. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && std::isfinite(out);
}

// Splits "a,b,c" into exactly N floats.
template <size_t N> bool ReadFloats(std::string_view text, std::array<float, N>& out)
{
    const std::vector<std::string_view> pieces = TextTools::Split(text, ',');
    if (pieces.size() != N) {
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        // Each piece is trimmed by the number reader, so "1, 2" works. After a failure, out may
        // already hold the leading numbers, so callers use it only on true.
        if (!ReadFloating(pieces[i], out[i])) {
            return false;
        }
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Lies outside 0 to 15, so callers can test for a bad digit by sign.
    return -1;
}

template <class F> std::string FormatFloating(F value)
{
    char buf[64];
    // Writes the shortest text that reads back to the same value, whatever the locale: 0.1f
    // becomes "0.1", not a long expansion.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

} // namespace

void Fail(std::string_view expected, std::string_view text)
{
    // Leaves only by throwing. ParseBool and ParseColor rely on that, as they end with this call
    // and have no value to return.
    throw FieldError("expected " + std::string(expected) + ", got \"" + std::string(text) + "\"");
}

float ParseFloat(std::string_view text)
{
    float v = 0;
    if (!ReadFloating(text, v)) {
        Fail("a number", text);
    }
    return v;
}

double ParseDouble(std::string_view text)
{
    double v = 0;
    if (!ReadFloating(text, v)) {
        Fail("a number", text);
    }
    return v;
}

bool ParseBool(std::string_view text)
{
    std::string_view t = TextTools::TrimXmlSpace(text);
    // Only the text is folded to lower case, so the word passed in must already be lower case.
    // "TRUE" matches "true".
    auto is = [t](std::string_view word) {
        if (t.size() != word.size()) {
            return false;
        }
        for (size_t i = 0; i < t.size(); ++i) {
            char c = t[i] >= 'A' && t[i] <= 'Z' ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (is("true") || t == "1") {
        return true;
    }
    if (is("false") || t == "0") {
        return false;
    }
    Fail("true or false", text);
}

Vector2 ParseVector2(std::string_view text)
{
    std::array<float, 2> v{};
    if (!ReadFloats(text, v)) {
        Fail("two numbers \"x,y\"", text);
    }
    return {v[0], v[1]};
}

Vector3 ParseVector3(std::string_view text)
{
    std::array<float, 3> v{};
    if (!ReadFloats(text, v)) {
        Fail("three numbers \"x,y,z\"", text);
    }
    return {v[0], v[1], v[2]};
}

Color ParseColor(std::string_view text)
{
    std::string_view t = TextTools::TrimXmlSpace(text);
    if (!t.empty() && t.front() == '#') {
        t.remove_prefix(1);
        // The even length also keeps t[i + 1] inside the text in the loop below.
        if (t.size() != 6 && t.size() != 8) {
            Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text);
        }
        // Alpha starts at 255, so six digits give an opaque colour.
        std::array<uint8_t, 4> bytes{0, 0, 0, 255};
        for (size_t i = 0; i < t.size(); i += 2) {
            int hi = HexDigit(t[i]);
            int lo = HexDigit(t[i + 1]);
            if (hi < 0 || lo < 0) {
                Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text);
            }
            // Two digits make one byte: in "#FF8000", i = 2 reads 8 and 0, giving 8 * 16 + 0 = 128
            // in bytes[1].
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    }
    // ReadFloats demands an exact count, so three numbers fail here and are tried next with alpha
    // 1. Neither form checks the range of its numbers.
    std::array<float, 4> four{};
    if (ReadFloats(text, four)) {
        return {four[0], four[1], four[2], four[3]};
    }
    std::array<float, 3> three{};
    if (ReadFloats(text, three)) {
        return {three[0], three[1], three[2], 1};
    }
    Fail("a colour \"r,g,b\", \"r,g,b,a\" or \"#RRGGBB\"", text);
}

std::string Format(float value)
{
    return FormatFloating(value);
}

std::string Format(double value)
{
    return FormatFloating(value);
}

std::string Format(bool value)
{
    return value ? "true" : "false";
}

std::string Format(Vector2 value)
{
    return Format(value.x) + "," + Format(value.y);
}

std::string Format(Vector3 value)
{
    return Format(value.x) + "," + Format(value.y) + "," + Format(value.z);
}

std::string Format(Color value)
{
    // Alpha is written even when it is 1, so a colour read from "#RRGGBB" goes back out as four
    // numbers.
    return Format(value.r) + "," + Format(value.g) + "," + Format(value.b) + "," + Format(value.a);
}

} // namespace engine::FieldText
