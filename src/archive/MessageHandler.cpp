/*
 * Stores one text as a single-record sheet, built from the first record of its section; a section
 * without records throws ArchiveError.
 */
#include "archive/MessageHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void MessageHandler::ToXML(const std::string& text, const std::string& outFolder)
{
    this->content = text;
    Handler(sectionName, LegacySheet::FileName(outFolder, sheetName));
}

void MessageHandler::Handler(const std::string& section, const std::string& saveFileName)
{
    LegacySheet::StoreSingleRecordSheet(content, section, saveFileName);
}

} // namespace kq2toxml
