/*
 * Reads a scenario's header into one record, telling a missing or blank sheet, which gives a
 * default record, from a malformed one, which gives null.
 */
#include "data/XMLReadTimesSystem.h"

#include "data/SheetDocument.h"
#include "engine/ui/TextTools.h"

std::shared_ptr<DataTimesSystem> XMLReadTimesSystem::GetData(std::string_view path)
{
    return GetData(SheetText::Load(path));
}

std::shared_ptr<DataTimesSystem> XMLReadTimesSystem::GetData(const SheetText& sheet)
{
    // Created ahead of the parse because the blank case returns it untouched; that test must stay
    // before Parse.
    auto record = std::make_shared<DataTimesSystem>();
    // A scenario without a header starts with every field none, its year counting as 0.
    if (!sheet.text || engine::TextTools::TrimWhiteSpace(*sheet.text).empty()) {
        return record;
    }
    std::unique_ptr<SheetDocument> document = SheetDocument::Parse(sheet);
    if (!document) {
        return nullptr;
    }
    document->ReadChildren<DataTimesSystem>(*record, DataTimesSystem::SheetFields());
    return record;
}
