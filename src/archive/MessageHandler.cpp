#include "archive/MessageHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void MessageHandler::ToXML(const std::string& content, const std::string& outDir)
{
    this->content = content;
    Handler(sectionName, LegacySheet::FileName(outDir, sheetName));
}

void MessageHandler::Handler(const std::string& sectionName, const std::string& saveFileName)
{
    LegacySheet::StoreSingleRecordSheet(content, sectionName, saveFileName);
}

} // namespace kq2toxml
