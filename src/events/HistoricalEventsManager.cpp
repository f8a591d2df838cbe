#include "events/HistoricalEventsManager.h"

void HistoricalEventsManager::LoadConfig()
{
    m_listEventBG.clear();
}
