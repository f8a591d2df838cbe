/*
 * Copies the path of each event background row into the manager's picture list, emptied first.
 */
#include "events/HistoricalEventsManager.h"

#include "data/LuaDataManager.h"

void HistoricalEventsManager::LoadConfig()
{
    m_listBG.clear();
    if (!LuaDataManager::EventsBG) {
        return;
    }
    for (const auto& [key, row] : *LuaDataManager::EventsBG) {
        m_listBG.push_back(row->Path);
    }
}
