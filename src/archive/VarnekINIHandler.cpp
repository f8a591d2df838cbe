#include "archive/VarnekINIHandler.h"

#include "archive/LegacySheet.h"

namespace kq2toxml {

void VarnekINIHandler::ToXml(const std::string& content, const std::string& outDir)
{
    this->content = content;
    SystemHandler(LegacySheet::FileName(outDir, "Drolm_" + sheetSystem));
    Handler(sectionName2, LegacySheet::FileName(outDir, sheetTerrain));
    Handler(sectionName3, LegacySheet::FileName(outDir, sheetItem));
}

void VarnekINIHandler::SystemHandler(const std::string& saveFileName)
{
    LegacySheet::StoreSingleRecordSheet(content, sectionName1, saveFileName);
}

void VarnekINIHandler::Handler(const std::string& sectionName, const std::string& saveFileName)
{
    LegacySheet::StoreRecordSheet(content, sectionName, saveFileName, LegacySheet::HasSequence);
}

} // namespace kq2toxml
