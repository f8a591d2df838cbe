#pragma once

#include "events/HistoricalEventsDefine.h"
#include "framework/Singleton.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

// The historical events of the running scenario.
class HistoricalEventsManager : public Singleton<HistoricalEventsManager>
{
public:
    // Refills the event background pictures from the table of event backgrounds, in table order; until that
    // table exists the list stays empty. Called once at start-up, after the config tables.
    void LoadConfig();

    // The events of scenario `index`; none are read yet, so none are pending.
    void LoadTimesEvents(int index);
    // Tests the pending events against the running game; true when one took place. None do yet.
    bool CheckEvents();
    const std::vector<std::string>& EventBackgrounds() const { return m_listEventBG; }

    // Generals whom pending events will bring onto the map; they do not come of age or show up in searches
    // before their event. Empty until the scenario's events are loaded.
    std::vector<std::string> m_listGeneralStatus;
    bool IsHeldBack(const std::string& generalName) const;

    // The events of the running game, in order.
    std::vector<HistoricalEventsDefine::Data> m_listEvent;
    // Writes one event into rootNode, an element the caller made in xmlDoc and appends: its flags and texts as
    // attributes, then its entries as child elements.
    static void SaveEvents(const HistoricalEventsDefine::Data& eventData, pugi::xml_node rootNode,
                           pugi::xml_document& xmlDoc);
    // Appends the event of a save's HistoryEvents element to m_listEvent.
    void LoadEvents(const pugi::xml_node& element);
    // The event of a save's HistoryEvents element; std::runtime_error for a flag that is neither True nor False.
    static HistoricalEventsDefine::Data ReadEvent(const pugi::xml_node& element);
    // An event duel is under way.
    bool IsSoloMode = false;
    // The game state is being entered again on the way back from an event duel.
    bool IsComebackFromSoloMode = false;

private:
    std::vector<std::string> m_listEventBG;
};
