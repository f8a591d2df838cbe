/*
 * Builds small pugixml documents from the records of a text section and hands them to
 * Kq02ToModHandler::SaveXML. StoreRecordSheet writes a RECORD element per accepted record with the
 * keys as attributes, while StoreSingleRecordSheet writes the first record alone, with an element
 * per key. Both start from NewSheet and fill the node that Root finds. Keys become tag or
 * attribute names only after CheckName, so a bad key throws before SaveXML is reached and nothing
 * is stored.
 */
#include "archive/LegacySheet.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "engine/ui/TextTools.h"
#include "engine/ui/Utf8.h"

namespace kq2toxml {

namespace {

// Compares whole code points, not bytes, so the name must be decoded first. The gaps are
// deliberate: 0xD7 and 0xF7, the multiplication and division signs, fall between the ranges and
// are refused.
bool IsNameStart(char32_t c)
{
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// Digits, '-' and '.' are accepted here but not by IsNameStart, so "s1" is a name and "1s" is not.
bool IsNameChar(char32_t c)
{
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Turns the yes or no of IsXmlName into an exception that tells the user which section and key to
// look at.
void CheckName(const SectionRecord& record, const std::string& key)
{
    if (!LegacySheet::IsXmlName(key)) {
        throw QVN::Compress::ArchiveError("section " + record.section + ": the key \"" + key +
                                          "\" is no valid XML name");
    }
}

} // namespace

std::unique_ptr<pugi::xml_document> LegacySheet::NewSheet()
{
    auto sheet = std::make_unique<pugi::xml_document>();
    pugi::xml_node declaration = sheet->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    sheet->append_child("root");
    return sheet;
}

pugi::xml_node LegacySheet::Root(pugi::xml_document& sheet)
{
    return sheet.child("root");
}

// Empty keys are skipped before CheckName, which would throw on them. An empty value still gives
// an attribute, unlike in AddSingleRecord, which leaves the key out.
pugi::xml_node LegacySheet::AddRecord(pugi::xml_node root, const SectionRecord& record)
{
    pugi::xml_node element = root.append_child("RECORD");
    for (const auto& [key, value] : record.items) {
        if (key.empty()) {
            continue;
        }
        CheckName(record, key);
        // The named string keeps a terminated buffer alive for c_str(); pugixml copies the text on
        // assignment.
        std::string trimmed(engine::TextTools::TrimWhiteSpace(value));
        element.append_attribute(key.c_str()) = trimmed.c_str();
    }
    return element;
}

// Values are stored untrimmed here, so one made only of blanks counts as non-empty and gets its
// element.
void LegacySheet::AddSingleRecord(pugi::xml_node root, const SectionRecord& record)
{
    for (const auto& [key, value] : record.items) {
        if (key.empty() || value.empty()) {
            continue;
        }
        CheckName(record, key);
        root.append_child(key.c_str()).text() = value.c_str();
    }
}

// The reference points into the caller's vector, which must outlive it; a temporary vector would
// leave it dangling.
const SectionRecord& LegacySheet::FirstRecord(const std::vector<SectionRecord>& records, std::string_view section)
{
    if (records.empty()) {
        throw QVN::Compress::ArchiveError("the section " + std::string(section) + " is missing or holds no key");
    }
    return records.front();
}

// A missing key and a key with an empty value both give false; the pointer test must come first.
bool LegacySheet::HasSequence(const SectionRecord& record)
{
    const std::string* sequence = record.Find("Sequence");
    return sequence != nullptr && !sequence->empty();
}

void LegacySheet::StoreRecordSheet(std::string_view content, std::string_view section,
                                   const std::string& saveFileName,
                                   const std::function<bool(const SectionRecord&)>& keep)
{
    std::unique_ptr<pugi::xml_document> sheet = NewSheet();
    for (const SectionRecord& record : INIFileReader::ReadSection(section, content)) {
        // Calling an empty std::function would throw, so it is tested before use. When no record
        // passes, the sheet is still saved, with an empty root.
        if (!keep || keep(record)) {
            AddRecord(Root(*sheet), record);
        }
    }
    Kq02ToModHandler::SaveXML(*sheet, saveFileName);
}

void LegacySheet::StoreSingleRecordSheet(std::string_view content, std::string_view section,
                                         const std::string& saveFileName)
{
    // Kept in a named vector because FirstRecord returns a reference into it.
    std::vector<SectionRecord> records = INIFileReader::ReadSection(section, content);
    std::unique_ptr<pugi::xml_document> sheet = NewSheet();
    AddSingleRecord(Root(*sheet), FirstRecord(records, section));
    Kq02ToModHandler::SaveXML(*sheet, saveFileName);
}

std::string LegacySheet::FileName(const std::string& outDir, std::string_view sheet)
{
    return outDir + "\\" + std::string(sheet) + ".xml";
}

bool LegacySheet::IsXmlName(std::string_view name)
{
    if (name.empty()) {
        return false;
    }
    size_t i = 0;
    bool first = true;
    while (i < name.size()) {
        // Next moves i past the character, so its start is kept for comparing the source bytes
        // below.
        size_t at = i;
        char32_t c = engine::Utf8::Next(name, i);
        // A replacement character that stands for a broken byte is no name character.
        if (c == 0xFFFD && name.substr(at, 3) != "\xEF\xBF\xBD") {
            return false;
        }
        // The first character has the stricter test: "a-1" passes, while "-a1" fails at once.
        if (first ? !IsNameStart(c) : !IsNameChar(c)) {
            return false;
        }
        first = false;
    }
    return true;
}

} // namespace kq2toxml
