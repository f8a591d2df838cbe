#pragma once

#include "archive/INIFileReader.h"

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kq2toxml {

// The two shapes of a converted sheet and what every sheet handler shares: the document with its declaration and
// root, the records as elements, the name check, and the hand-over to the store.
class LegacySheet
{
public:
    // A document with the declaration (version "1.0", encoding "utf-8") and the root element "root".
    static std::unique_ptr<pugi::xml_document> NewSheet();
    static pugi::xml_node Root(pugi::xml_document& sheet);

    // One "RECORD" element: an attribute per non-empty key in key order, valued with the value trimmed.
    static pugi::xml_node AddRecord(pugi::xml_node root, const SectionRecord& record);
    // One element per key whose key and value are both non-empty, named as the key, the value as its text.
    static void AddSingleRecord(pugi::xml_node root, const SectionRecord& record);

    // The first record of the section; throws ArchiveError naming the section when there is none.
    static const SectionRecord& FirstRecord(const std::vector<SectionRecord>& records, std::string_view section);
    // The record holds a non-empty "Sequence".
    static bool HasSequence(const SectionRecord& record);

    // A record sheet of the section's records that `keep` accepts (all when it is empty), stored under the name.
    static void StoreRecordSheet(std::string_view content, std::string_view section, const std::string& saveFileName,
                                 const std::function<bool(const SectionRecord&)>& keep);
    // A single-record sheet of the section's first record, stored under the name.
    static void StoreSingleRecordSheet(std::string_view content, std::string_view section,
                                       const std::string& saveFileName);

    // The output file name of a sheet: the folder, a backslash, the sheet name and ".xml".
    static std::string FileName(const std::string& outDir, std::string_view sheet);

    // Whether the text is an XML name; our own check, since the writer would put any text in a tag.
    static bool IsXmlName(std::string_view name);
};

} // namespace kq2toxml
