#include "archive/MagicHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void MagicHandler::ToXml(const std::string& content, const std::string& outDir)
{
    this->content = content;
    Handler(sectionName1, LegacySheet::FileName(outDir, sheetMagic));
    Handler(sectionName2, LegacySheet::FileName(outDir, sheetWise));
}

void MagicHandler::Handler(const std::string& sectionName, const std::string& saveFileName)
{
    LegacySheet::StoreRecordSheet(content, sectionName, saveFileName, LegacySheet::HasSequence);
}

} // namespace kq2toxml
