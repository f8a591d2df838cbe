/*
 * Guards the item table's lookup by name, so callers need not check the table first.
 */
#include "battle/BattleItems.h"

namespace battle_items {

std::shared_ptr<DataItem> ItemOf(const std::string& itemName)
{
    const auto& items = LuaDataManager::Item;
    return items != nullptr && !itemName.empty() ? items->GetInfoByName(itemName) : nullptr;
}

} // namespace battle_items
