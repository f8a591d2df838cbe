#include "events/HistoricalEventsManager.h"

#include "data/LuaDataManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

void HistoricalEventsManager::LoadConfig()
{
    m_listEventBG.clear();
    if (!LuaDataManager::EventsBG) {
        return;
    }
    for (const auto& [key, row] : *LuaDataManager::EventsBG) {
        m_listEventBG.push_back(row->Path);
    }
}

void HistoricalEventsManager::LoadTimesEvents(int index)
{
    engine::Log::Info("HistoricalEventsManager LoadTimesEvents: no events are read for scenario " +
                      std::to_string(index));
}

bool HistoricalEventsManager::CheckEvents()
{
    return false;
}

bool HistoricalEventsManager::IsHeldBack(const std::string& generalName) const
{
    return std::find(m_listGeneralStatus.begin(), m_listGeneralStatus.end(), generalName) != m_listGeneralStatus.end();
}
