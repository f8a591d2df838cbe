/*
 * Checks that the definitions sheet parses and then returns a default-constructed record, copying
 * nothing from the document into it.
 */
#include "data/XMLReadThingsDefine.h"

#include "data/SheetDocument.h"

std::shared_ptr<DataThingsDefine> XMLReadThingsDefine::GetData(std::string_view path)
{
    return GetData(SheetText::Load(path));
}

std::shared_ptr<DataThingsDefine> XMLReadThingsDefine::GetData(const SheetText& sheet)
{
    if (!SheetDocument::Parse(sheet)) {
        return nullptr;
    }
    return std::make_shared<DataThingsDefine>();
}
