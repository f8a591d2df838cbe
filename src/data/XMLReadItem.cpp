/*
 * Lists the names of items whose Skill is empty; without a loaded table the list is empty.
 */
#include "data/XMLReadItem.h"

std::vector<std::string> XMLReadItem::GetItemList() const
{
    std::vector<std::string> names;
    if (!Data()) {
        return names;
    }
    for (const auto& [name, item] : *Data()) {
        if (item->Skill.empty()) {
            names.push_back(name);
        }
    }
    return names;
}
