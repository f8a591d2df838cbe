#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/TextTools.h"

#include <charconv>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A field text that is not a value of the field's type; the template reader adds the file and element.
class FieldError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text forms of field values, in the "C" conventions whatever the user's locale. Readers allow XML white space
// around values; writers give the shortest text that reads back to the same value.
//   integers and enumerations: "-12", "+3"          floats: "1.5", "-2e-3" (finite only)
//   bools: "true"/"false" in any case, "1"/"0"       vectors: "x,y" and "x,y,z"
//   colours: "r,g,b" or "r,g,b,a" in 0..1, or "#RRGGBB" / "#RRGGBBAA"
namespace FieldText {

[[noreturn]] void Fail(std::string_view expected, std::string_view text);

template <std::integral I> I ParseInteger(std::string_view text)
{
    std::string_view t = TextTools::TrimXmlSpace(text);
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') {
        t.remove_prefix(1);
    }
    I value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        Fail("an integer", text);
    }
    return value;
}

float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);
Vector2 ParseVector2(std::string_view text);
Vector3 ParseVector3(std::string_view text);
Color ParseColor(std::string_view text);

template <std::integral I> std::string FormatInteger(I value)
{
    return std::to_string(value);
}
std::string Format(float value);
std::string Format(double value);
std::string Format(bool value);
std::string Format(Vector2 value);
std::string Format(Vector3 value);
std::string Format(Color value);

} // namespace FieldText

} // namespace engine
