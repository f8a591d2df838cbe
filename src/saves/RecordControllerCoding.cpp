// The value coding of the save documents: how each kind of value is written as attribute text and read back.
#include "saves/RecordController.h"

#include "engine/ui/TextTools.h"
#include "framework/UtilityText.h"
#include "framework/UtilityWidgets.h"
#include "saves/RecordError.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace {

// Turns the values of a save into attribute text on the controller's current node, m_node, and
// back again. The SetXMLData overloads format a value and pass it to SetXMLText, while the
// GetXMLData specialisations fetch raw text through Attribute and parse it. An absent attribute
// gives a default or none, but present text that does not parse as a number, bool or position
// throws RecordError naming element and attribute. The static helpers convert lists, dictionaries
// and positions without touching a node. m_node must be set before a setter or getter is called.
std::string Join(const std::vector<std::string>& items, char separator)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += items[i];
    }
    return out;
}

void AppendFixed2(std::string& out, float value)
{
    char buffer[64];
    // Fixed notation of the largest float needs 39 digits, a sign and ".00", so 64 bytes are
    // enough. to_chars ignores the locale, so the decimal sign is a point and cannot clash with
    // the comma between coordinates.
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 2);
    out.append(buffer, error == std::errc() ? end : buffer);
}

std::string Describe(const pugi::xml_node& node, const char* property)
{
    return std::string(node.name()) + "." + property;
}

// The whole text as one number of type T (blanks around it, one optional sign), or none.
template <class T, class... Format> std::optional<T> ParseNumber(std::string_view text, Format... format)
{
    // from_chars does not skip leading blanks itself, so they are cut here; this is what lets "
    // 2.50" out of a position parse.
    text = engine::TextTools::TrimXmlSpace(text);
    // from_chars takes a minus but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and pass as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // The number must use up the whole text: "12a" stops at the "a" and gives none, and
    // "3000000000" as an int gives none because it is out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view text)
{
    // The general format takes plain and exponent notation, so "1.50" and "1e3" both parse.
    return ParseNumber<float>(text, std::chars_format::general);
}

// Only text is folded to lower case, so word must be passed in lower case already.
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // tolower is undefined for negative char values, which bytes of non-ASCII text can be;
        // hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Decimal only, and none instead of an exception on bad text, so that each caller can throw an
// error naming its own attribute.
std::optional<int> RecordController::ParseInt(std::string_view text)
{
    return ParseNumber<int>(text, 10);
}

// Overwrites the attribute if the node has it and appends it otherwise, so writing a property
// twice leaves one attribute with the later value.
void RecordController::SetXMLText(const char* property, std::string_view text)
{
    pugi::xml_attribute attribute = m_node.attribute(property);
    if (!attribute) {
        attribute = m_node.append_attribute(property);
    }
    // set_value wants a terminated string, which a string_view does not promise; the temporary
    // copy supplies the terminator.
    attribute.set_value(std::string(text).c_str());
}

// Leaves an attribute that is present but empty. The list getters read that as no list, while the
// int, bool and position getters throw on it.
void RecordController::SetXMLData(const char* property, std::nullptr_t)
{
    SetXMLText(property, "");
}

void RecordController::SetXMLData(const char* property, const std::string& value)
{
    SetXMLText(property, value);
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and is preferred to building a std::string. Null is written as empty text.
void RecordController::SetXMLData(const char* property, const char* value)
{
    SetXMLText(property, value != nullptr ? value : "");
}

void RecordController::SetXMLData(const char* property, int value)
{
    SetXMLText(property, std::to_string(value));
}

void RecordController::SetXMLData(const char* property, bool value)
{
    SetXMLText(property, value ? "True" : "False");
}

// Positions are kept to two decimals, so 3.14159 comes back as 3.14.
void RecordController::SetXMLData(const char* property, const engine::Vector3& value)
{
    SetXMLText(property, Vector3ToString(value));
}

void RecordController::SetXMLData(const char* property, const std::vector<std::string>& value)
{
    SetXMLText(property, Join(value, ','));
}

void RecordController::SetXMLData(const char* property, const std::vector<int>& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += std::to_string(value[i]);
    }
    SetXMLText(property, out);
}

// Null means the attribute is absent, while "" means it is present and empty; the getters rely on
// the difference. The text belongs to the XML document, so it must not be kept beyond it.
const char* RecordController::Attribute(const char* property) const
{
    pugi::xml_attribute attribute = m_node.attribute(property);
    return attribute ? attribute.value() : nullptr;
}

template <> std::optional<std::string> RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// An absent attribute counts as 0, but a present one must hold a whole int: empty text throws
// rather than giving 0.
template <> int RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value) {
        return 0;
    }
    std::optional<int> number = ParseInt(value);
    if (!number) {
        throw RecordError(Describe(m_node, property) + " is no 32-bit integer: \"" + value + "\"");
    }
    return *number;
}

template <> bool RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value) {
        return false;
    }
    // Blanks and letter case are forgiven, so " TRUE " is true, but "1" or empty text throws.
    std::string_view text = engine::TextTools::TrimXmlSpace(value);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    throw RecordError(Describe(m_node, property) + " is neither True nor False: \"" + value + "\"");
}

template <> engine::Vector3 RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value) {
        return {};
    }
    try {
        return StringToVector3(value);
    } catch (const RecordError& e) {
        // StringToVector3 does not know which attribute it reads, so the element and property are
        // put in front of its message here.
        throw RecordError(Describe(m_node, property) + ": " + e.what());
    }
}

template <> std::vector<std::string> RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value || *value == '\0') {
        return {};
    }
    return engine::TextTools::SplitToStrings(value, ',');
}

template <> std::vector<int> RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value || *value == '\0') {
        return {};
    }
    std::vector<int> numbers;
    // ParseInt trims each piece, so "1, 2" gives 1 and 2. One bad piece fails the whole list.
    for (std::string_view piece : engine::TextTools::Split(value, ',')) {
        std::optional<int> number = ParseInt(piece);
        if (!number) {
            throw RecordError(Describe(m_node, property) + " holds a piece that is no 32-bit integer: \"" +
                              std::string(piece) + "\"");
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Absent and empty text both give none, where the plain list getter gives an empty list.
template <> std::optional<std::vector<std::string>> RecordController::GetXMLData(const char* property) const
{
    const char* value = Attribute(property);
    if (!value || *value == '\0') {
        return std::nullopt;
    }
    return engine::TextTools::SplitToStrings(value, ',');
}

// Cities are padded to two digits and generals to three: 5 cities, 42 generals, year "190" and
// month "3" end in "城数05  武将042  时间190.3". A month read as 0 gives "190年" instead.
std::string RecordController::GetHeadInfoString(const RecordHeadInfo& info)
{
    std::string text = UtilityWidgets::AlignText(info.SelectKing);
    text += "  城数";
    if (info.CitiesNum <= 9) {
        text += '0';
    }
    text += std::to_string(info.CitiesNum);
    text += "  武将";
    if (info.GeneralsNum <= 9) {
        text += "00";
    } else if (info.GeneralsNum <= 99) {
        text += '0';
    }
    text += std::to_string(info.GeneralsNum);
    text += "  时间";
    text += info.HistoryTime;
    if (UtilityText::GetDataInt(info.HistoryTimeMonth) == 0) {
        text += "年";
    } else {
        text += '.';
        text += info.HistoryTimeMonth;
    }
    return text;
}

std::string RecordController::ListToString(const std::vector<std::string>* list)
{
    return list ? Join(*list, ',') : std::string();
}

// Keys and values alternate in the map's order: a=1, b=2 becomes "a|1|b|2". A null map gives empty
// text.
std::string RecordController::DictionaryToString(const InsertionOrderedMap<std::string, std::string>* map)
{
    std::vector<std::string> pieces;
    if (map) {
        for (const auto& [key, value] : *map) {
            pieces.push_back(key);
            pieces.push_back(value);
        }
    }
    return Join(pieces, '|');
}

InsertionOrderedMap<std::string, std::string> RecordController::StringToDictionary(const std::string* text)
{
    InsertionOrderedMap<std::string, std::string> map;
    if (!text || text->empty()) {
        return map;
    }
    std::vector<std::string> pieces = engine::TextTools::SplitToStrings(*text, '|');
    // Steps over whole pairs only, so the last key of "a|1|b" has no value and is dropped. A
    // repeated key keeps its later value.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        map[pieces[i]] = pieces[i + 1];
    }
    return map;
}

std::string RecordController::Vector3ToString(const engine::Vector3& value)
{
    std::string out = "(";
    AppendFixed2(out, value.x);
    out += ", ";
    AppendFixed2(out, value.y);
    out += ", ";
    AppendFixed2(out, value.z);
    out += ')';
    return out;
}

engine::Vector3 RecordController::StringToVector3(std::string_view rString)
{
    // The cut below needs two characters; on empty text substr(1) would throw std::out_of_range
    // instead of a RecordError.
    if (rString.size() < 2) {
        throw RecordError("no position: \"" + std::string(rString) + "\"");
    }
    // Drops the first and last character, the brackets that Vector3ToString writes: "(1.00, 2.50,
    // -3.00)" is split into "1.00", " 2.50" and " -3.00".
    std::vector<std::string_view> pieces = engine::TextTools::Split(rString.substr(1, rString.size() - 2), ',');
    if (pieces.size() < 3) {
        throw RecordError("a position needs three numbers: \"" + std::string(rString) + "\"");
    }
    float xyz[3];
    for (size_t i = 0; i < 3; ++i) {
        std::optional<float> number = ParseFloat(pieces[i]);
        if (!number) {
            throw RecordError("no number in position: \"" + std::string(rString) + "\"");
        }
        xyz[i] = *number;
    }
    return {xyz[0], xyz[1], xyz[2]};
}

std::vector<std::string> RecordController::StringToList(const std::string* str)
{
    if (!str || str->empty()) {
        return {};
    }
    return engine::TextTools::SplitToStrings(*str, ',');
}
