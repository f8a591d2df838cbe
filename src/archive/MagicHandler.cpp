/*
 * Stores one text as two record sheets, one per section, leaving out records that have no Sequence
 * value.
 */
#include "archive/MagicHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void MagicHandler::ToXml(const std::string& text, const std::string& outFolder)
{
    // Must be set before the calls below, because Handler reads the text from this member.
    this->content = text;
    Handler(sectionName1, LegacySheet::FileName(outFolder, sheetMagic));
    Handler(sectionName2, LegacySheet::FileName(outFolder, sheetWise));
}

void MagicHandler::Handler(const std::string& section, const std::string& saveFileName)
{
    LegacySheet::StoreRecordSheet(content, section, saveFileName, LegacySheet::HasSequence);
}

} // namespace kq2toxml
