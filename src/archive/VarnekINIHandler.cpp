/*
 * Splits one INI text into three sheets in the output folder: SYSTEM as a single record, TERRAIN
 * and ITEM as record sheets that share Handler.
 */
#include "archive/VarnekINIHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void VarnekINIHandler::ToXml(const std::string& text, const std::string& outFolder)
{
    // Must be set before the handlers run, as they read the text from this member.
    this->content = text;
    SystemHandler(LegacySheet::FileName(outFolder, "Drolm_" + sheetSystem));
    Handler(sectionName2, LegacySheet::FileName(outFolder, sheetTerrain));
    Handler(sectionName3, LegacySheet::FileName(outFolder, sheetItem));
}

void VarnekINIHandler::SystemHandler(const std::string& saveFileName)
{
    LegacySheet::StoreSingleRecordSheet(content, sectionName1, saveFileName);
}

void VarnekINIHandler::Handler(const std::string& section, const std::string& saveFileName)
{
    LegacySheet::StoreRecordSheet(content, section, saveFileName, LegacySheet::HasSequence);
}

} // namespace kq2toxml
