/*
 * Parses INI text line by line into section records. ReadSection splits the text, trims each line,
 * and lets IsSection and GetKeyAndValue decide whether it opens a section or adds a key to the
 * current one; other lines are skipped. Nothing is kept between calls, so asking for several
 * sections parses the text several times.
 */
#include "archive/INIFileReader.h"

#include "archive/Kq02ToModHandler.h"
#include "engine/ui/TextTools.h"

namespace kq2toxml {

const std::string* SectionRecord::Find(std::string_view key) const
{
    for (const auto& item : items) {
        if (item.first == key) {
            return &item.second;
        }
    }
    return nullptr;
}

std::string_view INIFileReader::Trim(std::string_view line)
{
    std::string_view text = engine::TextTools::TrimWhiteSpace(line);
    text = text.substr(0, text.find(';'));
    text = text.substr(0, text.find("//"));
    return engine::TextTools::TrimWhiteSpace(text);
}

bool INIFileReader::IsSection(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::string_view INIFileReader::GetSectionName(std::string_view line)
{
    // Needs a line that passed IsSection: with fewer than two characters the length would wrap
    // around. "[]" gives an empty name.
    return line.substr(1, line.size() - 2);
}

bool INIFileReader::GetKeyAndValue(std::string_view line, std::string& key, std::string& value)
{
    size_t equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos) {
        return false;
    }
    key = engine::TextTools::TrimWhiteSpace(line.substr(0, equals));
    value = engine::TextTools::TrimWhiteSpace(line.substr(equals + 1));
    // Only keys of 8 to 16 bytes can upper-case to the word ("ſ" is two bytes and upper-cases to "S").
    if (key.size() >= 8 && key.size() <= 16 && Kq02ToModHandler::UpperCase(key) == "SEQUENCE") {
        key = "Sequence";
    }
    return true;
}

std::vector<SectionRecord> INIFileReader::ReadSection(std::string_view sectionName, std::string_view content)
{
    const std::string wanted = Kq02ToModHandler::UpperCase(sectionName);
    const bool byPrefix = sectionName.size() >= 2 && sectionName.substr(sectionName.size() - 2) == "XX";
    // With "ItemXX", "Item001" matches by prefix and "ITEM001" does not, while "itemxx" still
    // matches through the upper-cased comparison.
    const std::string_view prefix = byPrefix ? sectionName.substr(0, sectionName.size() - 2) : std::string_view();

    std::vector<SectionRecord> result;
    SectionRecord current;
    bool inside = false;
    auto close = [&] {
        if (inside && !current.items.empty()) {
            result.push_back(std::move(current));
        }
        // Reset in every case, so keys never leak into the next section and a moved-from record is
        // not reused.
        current = SectionRecord();
    };
    std::string key;
    std::string value;
    for (std::string_view raw : engine::TextTools::Split(content, '\n')) {
        std::string_view line = Trim(raw);
        if (line.empty()) {
            continue;
        }
        if (IsSection(line)) {
            close();
            std::string_view name = GetSectionName(line);
            inside = (byPrefix && name.substr(0, prefix.size()) == prefix) || Kq02ToModHandler::UpperCase(name) == wanted;
            current.section = name;
            continue;
        }
        if (!inside || !GetKeyAndValue(line, key, value)) {
            continue;
        }
        bool joined = false;
        for (auto& item : current.items) {
            if (item.first == key) {
                // "A=1" followed by "A=2" gives "1,2" in the first one's place. Keys are compared
                // exactly, so "a" would be a separate item.
                item.second += "," + value;
                joined = true;
                break;
            }
        }
        if (!joined) {
            current.items.emplace_back(key, value);
        }
    }
    // The last section has no following head line to close it.
    close();
    return result;
}

} // namespace kq2toxml
