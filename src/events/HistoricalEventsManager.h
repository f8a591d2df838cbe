#pragma once

#include "events/HistoricalEventsDefine.h"
#include "events/HistoricalEventsXMLData.h"
#include "framework/Singleton.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The historical events of the running game: the scenario's (or the loaded save's) events, the checks that fire
// them, the queue their popup shows, the flags through which the campaign tells of a win, a loss or a fallen
// king, and the state of an event duel.
class HistoricalEventsManager : public Singleton<HistoricalEventsManager>
{
public:
    using HED = HistoricalEventsDefine;
    using EventList = std::vector<std::shared_ptr<HED::Data>>;

    // Refills the event background pictures from the table of event backgrounds, in table order; without the
    // table the list stays empty. Called once at start-up, after the config tables.
    void LoadConfig();
    const std::vector<std::string>& EventBackgrounds() const { return m_listBG; }

    // Replaces the events by those of scenario `index`'s event file ("Config/Extend/HistoryEvents" + index). A
    // file that is not XML gives no events; a bad event keeps the events before it, and is logged with the file.
    void LoadTimesEvents(int index);
    // Every element child of an event file's root, one event each in the file form, read into `events`; stops at
    // the first bad event, giving false with `error` naming it and its entry.
    static bool ReadEvents(const pugi::xml_node& root, EventList& events, std::string& error);
    // Makes `events` the running game's events: the queue, the duel state, the fallen king and the win and loss
    // flags of the previous game are dropped, and the reserved generals are those of the events not yet happened.
    void ReplaceEvents(EventList events);

    // One event element, file form when isSystem, save form otherwise, appended to `events`. A bad value appends
    // nothing and gives false with `error` naming the event and the entry.
    static bool LoadEvents(const pugi::xml_node& rootNode, bool isSystem, EventList& events, std::string& error);
    // The save form into the running game's events; false (logged) for a bad value, which appends nothing.
    bool LoadEvents(const pugi::xml_node& rootNode);
    // Writes one event into rootNode, an empty element the caller made in xmlDoc and appends, every field of every
    // entry whatever its type.
    static void SaveEvents(const HED::Data& eventData, pugi::xml_node rootNode, pugi::xml_document& xmlDoc);

    // One item from the first child element named `property` under node; none leaves the item unchanged. A bad
    // number throws HistoricalEventsXMLData::XMLDataError.
    static void GetNameData(const char* property, HED::NameData& data, const pugi::xml_node& node);
    static void GetNumData(const char* property, HED::NumData& data, const pugi::xml_node& node);
    static void GetBoolData(const char* property, HED::BoolData& data, const pugi::xml_node& node);
    // Appends one property element for the item under node.
    static void SetNameData(const char* property, const HED::NameData& data, pugi::xml_node& node,
                            pugi::xml_document& xmlDoc);
    static void SetNumData(const char* property, const HED::NumData& data, pugi::xml_node& node,
                           pugi::xml_document& xmlDoc);
    static void SetBoolData(const char* property, const HED::BoolData& data, pugi::xml_node& node,
                            pugi::xml_document& xmlDoc);
    template <class T> static T GetXMLData(const char* property, const pugi::xml_node& node)
    {
        return HistoricalEventsXMLData::Get<T>(property, node);
    }
    template <class T> static void SetXMLData(const char* property, const T& value, pugi::xml_node& node)
    {
        HistoricalEventsXMLData::Set(property, value, node);
    }
    static engine::Vector3 StringToVector3(std::string_view text)
    {
        return HistoricalEventsXMLData::StringToVector3(text);
    }

    // Tests the events against the running game and fires the first whose conditions all hold; true while fired
    // events wait for their popup. Does nothing with the option IsShowScene off.
    bool CheckEvents();
    static bool IsCondition(int32_t type);
    static bool CheckNum(const HED::NumData& data, int value);
    static bool CheckName(const HED::NameData& data, const std::string& value);
    static bool CheckBool(const HED::BoolData& data, bool fact);
    bool CheckKingData(const HED::KingData& kingData);
    static bool CheckCityData(const HED::CityData& cityData);
    static bool CheckGeneralData(const HED::GeneralData& generalData);
    static bool CheckHistoryTime(const HED::HistoryTimeData& historyData);
    static bool CheckRandomData(const HED::RandomData& randomData);
    bool CheckHappenEvent(const HED::HappenEventData& happenEventData) const;

    // What the name types mean; nothing calls them.
    static std::string GetKingName(const HED::NameData& data);
    static std::string GetCityName(const HED::NameData& data);
    static std::string GetGeneralName(const HED::NameData& data);

    // Marks the event happened and applies its results in entry order.
    void OnEventHappn(HED::Data& eventData);
    bool OnKingUpHappen(const HED::KingUpData& data);
    static bool OnCityNatureHappen(const HED::CityNatureData& data);
    static bool OnCityMoraleHappen(const HED::CityMoraleData& data);
    bool OnGeneralStatusHappen(const HED::GeneralStatusData& data);
    static bool OnGeneralMarryHappen(const HED::GeneralMarryData& data);
    static bool OnThingAwardHappen(const HED::ThingAwardData& data);
    static bool OnKingStatusHappen(const HED::KingStatusData& data);
    static bool OnAllianceHappen(const HED::AllianceData& data);
    static bool OnGeneralDeadHappen(const HED::GeneralDeadData& data);
    bool OnSoloHappen(const std::shared_ptr<HED::SoloData>& data);
    static bool OnCityShowHappen(const HED::CityShowData& data);
    static bool OnGeneralMoveHappen(const HED::GeneralMoveData& data);

    // The popup closed (or could not open): a pending event duel starts, else the events are checked again, and
    // the world map runs again when nothing more is shown.
    void OnPopupClosed(bool checkAgain);
    // The events' part of an event duel's end, once the battle has gone back to the state it came from: the duel's
    // follow-up event for the outcome fires and shows, or, without one, the events are checked as usual.
    void OnEventSoloEnd(bool won);

    bool IsHeldBack(const std::string& generalName) const;

    bool IsGameFinish() const { return m_isGameFinish; }
    void SetIsGameFinish(bool value) { m_isGameFinish = value; }
    bool IsGameOver() const { return m_isGameOver; }
    void SetIsGameOver(bool value) { m_isGameOver = value; }
    bool IsSoloMode() const { return m_isSoloMode; }
    void SetIsSoloMode(bool value) { m_isSoloMode = value; }
    bool IsComebackFromSoloMode() const { return m_isComebackFromSoloMode; }
    void SetIsComebackFromSoloMode(bool value) { m_isComebackFromSoloMode = value; }

    EventList m_listEvent;
    // Fired events waiting to be shown, oldest first; the popup takes them off the front.
    EventList m_listHappenEvent;
    // Generals reserved for the GeneralStatus results of events not yet happened, once per result; they do not
    // come of age or show up in searches before their event.
    std::vector<std::string> m_listGeneralStatus;
    // The king whose fall is being handled; the first king test reached clears it.
    std::string KingOverName;
    // The game state an event duel returns to.
    std::string m_lastState;
    // The duel of the Solo result that started the event duel.
    std::shared_ptr<HED::SoloData> m_soloData;

private:
    void RebuildReservedGenerals();
    // Pauses the map under the fired events and opens their popup; true while they wait for it.
    bool ShowFiredEvents();
    // The first failing condition rejects the event; fires only when some condition was tested.
    bool ConditionsHold(const HED::Data& eventData);

    std::vector<std::string> m_listBG;
    bool m_isGameFinish = false;
    bool m_isGameOver = false;
    bool m_isSoloMode = false;
    bool m_isComebackFromSoloMode = false;
};
