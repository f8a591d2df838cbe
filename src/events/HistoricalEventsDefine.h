#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

// The types of the historical events.
struct HistoricalEventsDefine
{
    // One event of the running game: its state and texts, and its entries (conditions, results, dialogue lines)
    // kept as the element children they were read from, so that a save writes them back unchanged.
    struct Data
    {
        bool IsSystem = false;
        bool IsRepeat = false;
        bool IsHappen = false;
        std::string Name;
        std::string Descript;
        std::string Picture;
        // A document whose root's children are the event's ListCondition elements; null for none.
        std::shared_ptr<const pugi::xml_document> Conditions;
    };
};
