/*
 * Splits one scenario text into five sheets and saves each under the source file's name, an
 * underscore and the sheet's name. ToXml stores the text in a member first, because the handlers
 * it calls read their section from there.
 */
#include "archive/TimesHandler.h"

#include "archive/Kq02ToModHandler.h"
#include "archive/LegacySheet.h"

namespace kq2toxml {

void TimesHandler::ToXml(const std::string& text, const std::string& sourceFile, const std::string& outFolder)
{
    this->content = text;
    SystemHandler(LegacySheet::FileName(outFolder, sourceFile + "_" + sheets[0]));
    // Index 0 went to SystemHandler above. sheets and sectionName run in parallel, so one index
    // must pick a matching pair from both.
    for (size_t i = 1; i < sheets.size(); ++i) {
        std::string fileName = LegacySheet::FileName(outFolder, sourceFile + "_" + sheets[i]);
        if (sheets[i] == "General") {
            GeneralHandler(sectionName[i], fileName);
        } else {
            Handler(sectionName[i], fileName);
        }
    }
}

void TimesHandler::SystemHandler(const std::string& saveFileName)
{
    LegacySheet::StoreSingleRecordSheet(content, sectionName[0], saveFileName);
}

void TimesHandler::Handler(const std::string& section, const std::string& saveFileName)
{
    LegacySheet::StoreRecordSheet(content, section, saveFileName, {});
}

void TimesHandler::GeneralHandler(const std::string& section, const std::string& saveFileName)
{
    std::vector<SectionRecord> records = INIFileReader::ReadSection(section, content);
    std::unique_ptr<pugi::xml_document> sheet = LegacySheet::NewSheet();
    // With one record or none the loop does not run, and a sheet without records is still saved.
    for (size_t i = 1; i < records.size(); ++i) {
        pugi::xml_node element = LegacySheet::AddRecord(LegacySheet::Root(*sheet), records[i]);
        if (records[i].Find("WISESKILL") == nullptr) {
            element.append_attribute("WISESKILL") = "1, 11";
        }
    }
    Kq02ToModHandler::SaveXML(*sheet, saveFileName);
}

} // namespace kq2toxml
