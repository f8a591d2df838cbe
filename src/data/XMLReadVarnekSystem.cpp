/*
 * Reads the game header in two steps from one document: the fixed fields first, then the numbered
 * scenario entries in order.
 */
#include "data/XMLReadVarnekSystem.h"

#include "data/SheetDocument.h"

#include <cstdio>

std::shared_ptr<DataVarnekSystem> XMLReadVarnekSystem::GetData(std::string_view path)
{
    return GetData(SheetText::Load(path));
}

std::shared_ptr<DataVarnekSystem> XMLReadVarnekSystem::GetData(const SheetText& sheet)
{
    std::unique_ptr<SheetDocument> document = SheetDocument::Parse(sheet);
    if (!document) {
        return nullptr;
    }
    auto record = std::make_shared<DataVarnekSystem>();
    document->ReadChildren<DataVarnekSystem>(*record, DataVarnekSystem::SheetFields());
    // The first gap ends the list: with Times01, Times02 and Times04 present, two entries are
    // kept.
    for (int k = 1; k <= kMaxTimes; ++k) {
        // "Times", two digits and the terminator fill all 8 bytes; 100 would be cut to "Times10".
        char name[8];
        std::snprintf(name, sizeof(name), "Times%02d", k);
        std::optional<std::string> text = document->ChildText(name);
        if (!text) {
            break;
        }
        record->Times.push_back(std::move(*text));
    }
    return record;
}
