/*
 * Converts between XML attributes and typed values for the event data. On reading, a missing
 * attribute gives the type's empty value, while text that is present but malformed throws an
 * XMLDataError naming the attribute, its text and the expected form. On writing, an attribute is
 * reused or created, so setting it twice keeps one copy. Lists are stored as comma-separated text
 * in a single attribute.
 */
#include "events/HistoricalEventsXMLData.h"

#include "engine/ui/TextTools.h"
#include "framework/NumberText.h"

namespace HistoricalEventsXMLData {

namespace {

// Being noreturn, it lets callers end on it without returning a value. ToInt on Value="abc" gives:
// attribute Value="abc" is not an integer.
[[noreturn]] void Fail(const char* property, std::string_view text, const char* expected)
{
    throw XMLDataError(std::string("attribute ") + property + "=\"" + std::string(text) + "\" is not " + expected);
}

int32_t ToInt(const char* property, std::string_view text)
{
    std::optional<int> value = NumberText::ParseInt(text);
    if (!value) {
        Fail(property, text, "an integer");
    }
    return *value;
}

} // namespace

// Keeps absent and empty apart: no attribute gives nullopt, an empty one gives an empty string.
template <> std::optional<std::string> Get(const char* property, const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    if (!attribute) {
        return std::nullopt;
    }
    return std::string(attribute.value());
}

template <> int32_t Get(const char* property, const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    // The 0 stands only for a missing attribute; an empty one still goes through ToInt.
    return attribute ? ToInt(property, attribute.value()) : 0;
}

template <> bool Get(const char* property, const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    if (!attribute) {
        return false;
    }
    std::optional<bool> value = NumberText::ParseBool(attribute.value());
    if (!value) {
        Fail(property, attribute.value(), "True or False");
    }
    return *value;
}

template <> engine::Vector3 Get(const char* property, const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    if (!attribute) {
        return {};
    }
    try {
        return StringToVector3(attribute.value());
    } catch (const XMLDataError&) {
        Fail(property, attribute.value(), "a vector (x, y, z)");
    }
}

template <> std::vector<std::string> Get(const char* property, const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    // pugixml returns an empty string for a missing attribute, so missing and empty both end as an
    // empty list.
    std::string_view text = attribute.value();
    if (text.empty()) {
        return {};
    }
    return engine::TextTools::SplitToStrings(text, ',');
}

// One bad part fails the whole list, and the error quotes only that part: "1,x,3" reports x.
template <> std::vector<int32_t> Get(const char* property, const pugi::xml_node& node)
{
    std::vector<int32_t> values;
    for (const std::string& part : Get<std::vector<std::string>>(property, node)) {
        values.push_back(ToInt(property, part));
    }
    return values;
}

namespace {

pugi::xml_attribute AttributeOf(const char* property, pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute(property);
    return attribute ? attribute : node.append_attribute(property);
}

// Nothing is escaped, so strings in a list must not contain commas: "a,b" and "c" are written as
// a,b,c and read back as three values.
template <class T> std::string Joined(const std::vector<T>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        if constexpr (std::is_same_v<T, std::string>) {
            text += values[i];
        } else {
            text += std::to_string(values[i]);
        }
    }
    return text;
}

} // namespace

// A nullopt is written as an empty attribute, so it reads back as an empty string rather than
// nullopt.
void Set(const char* property, const std::optional<std::string>& value, pugi::xml_node& node)
{
    AttributeOf(property, node).set_value(value ? value->c_str() : "");
}

void Set(const char* property, int32_t value, pugi::xml_node& node)
{
    AttributeOf(property, node).set_value(std::to_string(value).c_str());
}

void Set(const char* property, bool value, pugi::xml_node& node)
{
    AttributeOf(property, node).set_value(value ? "True" : "False");
}

void Set(const char* property, const std::vector<std::string>& value, pugi::xml_node& node)
{
    AttributeOf(property, node).set_value(Joined(value).c_str());
}

void Set(const char* property, const std::vector<int32_t>& value, pugi::xml_node& node)
{
    AttributeOf(property, node).set_value(Joined(value).c_str());
}

engine::Vector3 StringToVector3(std::string_view text)
{
    std::string_view trimmed = engine::TextTools::TrimXmlSpace(text);
    // The size test guards front() and back() on empty text and keeps size() - 2 below from
    // wrapping round.
    if (trimmed.size() < 2 || trimmed.front() != '(' || trimmed.back() != ')') {
        throw XMLDataError("\"" + std::string(text) + "\" is not a vector (x, y, z)");
    }
    std::vector<std::string_view> parts = engine::TextTools::Split(trimmed.substr(1, trimmed.size() - 2), ',');
    float xyz[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        // A missing component fails like an unreadable one, so "(1,2)" throws. Parts after the
        // third are not looked at: "(1,2,3,4)" gives 1, 2, 3.
        std::optional<float> value = i < parts.size() ? NumberText::ParseFloat(parts[i]) : std::nullopt;
        if (!value) {
            throw XMLDataError("\"" + std::string(text) + "\" is not a vector (x, y, z)");
        }
        xyz[i] = *value;
    }
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace HistoricalEventsXMLData
