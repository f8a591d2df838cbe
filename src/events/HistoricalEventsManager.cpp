#include "events/HistoricalEventsManager.h"

#include <algorithm>

void HistoricalEventsManager::LoadConfig()
{
    m_listEventBG.clear();
}

bool HistoricalEventsManager::IsHeldBack(const std::string& generalName) const
{
    return std::find(m_listGeneralStatus.begin(), m_listGeneralStatus.end(), generalName) != m_listGeneralStatus.end();
}
