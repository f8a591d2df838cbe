#pragma once

#include "engine/core/Vector.h"

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Typed attributes of the event elements, in files and saves alike. A missing attribute gives the type's default
// (0, false, an absent text, an empty list); a present one that does not convert is an XMLDataError naming the
// attribute and its text.
namespace HistoricalEventsXMLData {

struct XMLDataError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Texts unchanged; integers in decimal with an optional sign and white space around; bools "True" or "False" in
// any letter case; a vector as StringToVector3 reads it; lists split at every ",", integer parts converted.
template <class T> T Get(const char* property, const pugi::xml_node& node);
template <> std::optional<std::string> Get(const char* property, const pugi::xml_node& node);
template <> int32_t Get(const char* property, const pugi::xml_node& node);
template <> bool Get(const char* property, const pugi::xml_node& node);
template <> engine::Vector3 Get(const char* property, const pugi::xml_node& node);
template <> std::vector<std::string> Get(const char* property, const pugi::xml_node& node);
template <> std::vector<int32_t> Get(const char* property, const pugi::xml_node& node);

// Writes (or replaces) one attribute: an absent text as empty text, bools as "True" or "False", lists joined with
// ",".
void Set(const char* property, const std::optional<std::string>& value, pugi::xml_node& node);
void Set(const char* property, int32_t value, pugi::xml_node& node);
void Set(const char* property, bool value, pugi::xml_node& node);
void Set(const char* property, const std::vector<std::string>& value, pugi::xml_node& node);
void Set(const char* property, const std::vector<int32_t>& value, pugi::xml_node& node);

// "(x, y, z)": parentheses around three decimal numbers separated by commas; anything else is an XMLDataError.
engine::Vector3 StringToVector3(std::string_view text);

} // namespace HistoricalEventsXMLData
