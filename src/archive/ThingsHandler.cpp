/*
 * Sorts the records of an object file into sheets by the number in their Sequence field and saves
 * each sheet as XML. ToXml puts the text and the output folder into members and ObjectsHandler
 * reads them from there, so the members must be set before it runs. Sheets grow in memory and are
 * saved after the last record.
 */
#include "archive/ThingsHandler.h"

#include "archive/ArchiveError.h"
#include "archive/INIFileReader.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/LegacySheet.h"

#include <charconv>
#include <memory>
#include <vector>

namespace kq2toxml {

void ThingsHandler::ToXml(const std::string& text, const std::string& outFolder)
{
    this->content = text;
    this->outDir = outFolder;
    ObjectsHandler();
}

void ThingsHandler::ObjectsHandler()
{
    struct OpenSheet
    {
        std::string name;
        std::unique_ptr<pugi::xml_document> document;
    };
    std::vector<OpenSheet> opened;
    std::vector<SectionRecord> records = INIFileReader::ReadSection(sectionName3, content);
    for (size_t r = 0; r < records.size(); ++r) {
        const SectionRecord& record = records[r];
        // The Find below is dereferenced without a test of its own, so it relies on this check.
        if (!LegacySheet::HasSequence(record)) {
            continue;
        }
        const std::string& text = *record.Find("Sequence");
        std::optional<int32_t> sequence = ParseSequence(text);
        if (!sequence) {
            throw QVN::Compress::ArchiveError("record " + std::to_string(r + 1) + " of section " + record.section +
                                              ": the Sequence \"" + text + "\" is no whole 32-bit number");
        }
        for (int32_t row = 0; row < sequenceNum; ++row) {
            const auto& range = sequenceRange[static_cast<size_t>(row)];
            // The first row that fits wins: 52 goes to "Troop", while 51 lies in no row and its
            // record reaches no sheet.
            if (range[0] > *sequence || range[1] < *sequence) {
                continue;
            }
            const std::string& name = sheetName[static_cast<size_t>(row)];
            OpenSheet* sheet = nullptr;
            // The search goes by name, not by row, so 650 and 850 share the one "General" sheet.
            for (auto& candidate : opened) {
                if (candidate.name == name) {
                    sheet = &candidate;
                }
            }
            if (sheet == nullptr) {
                sheet = &opened.emplace_back(OpenSheet{name, LegacySheet::NewSheet()});
            }
            LegacySheet::AddRecord(LegacySheet::Root(*sheet->document), record);
            break;
        }
    }
    for (const auto& sheet : opened) {
        Kq02ToModHandler::SaveXML(*sheet.document, LegacySheet::FileName(outDir, "Things_" + sheet.name));
    }
}

std::optional<int32_t> ThingsHandler::ParseSequence(std::string_view text)
{
    // from_chars takes a minus but no plus. Once the plus is cut, "+-5" would read as -5, so it is
    // refused here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace kq2toxml
