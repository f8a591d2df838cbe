#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kq2toxml {

// The keys of one section in the order each first appeared, with their values.
struct SectionRecord
{
    // The section's name as written in its head line.
    std::string section;
    std::vector<std::pair<std::string, std::string>> items;

    // The value of the key, compared exactly; null when the record has no such key.
    const std::string* Find(std::string_view key) const;
};

// Reads the sections of a legacy INI text. Each call parses the whole text again and keeps nothing.
class INIFileReader
{
public:
    // Unicode white space off both ends, everything from the first ";" and then from the first "//" cut off, and
    // white space off again: comments open anywhere, also inside a value.
    static std::string_view Trim(std::string_view line);
    // "[" ... "]".
    static bool IsSection(std::string_view line);
    // The text between the brackets, exactly as written.
    static std::string_view GetSectionName(std::string_view line);
    // A line with exactly one "=": the trimmed key and value, "Sequence" for that word in any case; false otherwise.
    static bool GetKeyAndValue(std::string_view line, std::string& key, std::string& value);
    // Every section that the name matches, with at least one key, in file order. A section matches when its name
    // upper-cased equals the name upper-cased, or, for a name ending in "XX", when it begins with the name less
    // those two letters (exact case). A repeated key joins its values with ",".
    static std::vector<SectionRecord> ReadSection(std::string_view sectionName, std::string_view content);
};

} // namespace kq2toxml
