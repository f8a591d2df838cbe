/*
 * Reads a header sheet into a single record, guided by the field list that the record type
 * supplies.
 */
#include "data/XMLReadThingsSystem.h"

#include "data/SheetDocument.h"

std::shared_ptr<DataThingsSystem> XMLReadThingsSystem::GetData(std::string_view path)
{
    return GetData(SheetText::Load(path));
}

std::shared_ptr<DataThingsSystem> XMLReadThingsSystem::GetData(const SheetText& sheet)
{
    // A failed parse returns before a record is made, so callers must test for null.
    std::unique_ptr<SheetDocument> document = SheetDocument::Parse(sheet);
    if (!document) {
        return nullptr;
    }
    auto record = std::make_shared<DataThingsSystem>();
    document->ReadChildren<DataThingsSystem>(*record, DataThingsSystem::SheetFields());
    return record;
}
