#pragma once

#include "data/DataManager.h"
#include "engine/core/Vector.h"
#include "events/HistoricalEventsManager.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GeneralInfo;
class RecordController;
class XMLReadPath;

// The game of one slot payload, built aside from the running game: Read fills a store of its own and holds every
// other value the slot restores; Commit puts them all in place at once. A Read that throws leaves the running
// game untouched.
class RecordReader
{
public:
    explicit RecordReader(RecordController& controller);

    // RecordError (or another std::exception) with the reason when the payload does not hold a whole game.
    void Read(std::string_view payload);
    void Commit();

    // The head's three lines joined, and the main document after them.
    static std::pair<std::string, std::string_view> SplitPayload(std::string_view payload);
    // The general's values of a GeneralsInfo element in m_node, read in the order the setters need, then its
    // formations, troop kinds and items repaired (shared with the general data template, whose loose records
    // take no king and no city).
    static void ReadGeneralValues(RecordController& controller, GeneralInfo& general, bool withKingAndCity);
    // The item use counts of "UseTime": pairs of key and count; a count that is no integer is 0.
    static void ReadUseTime(RecordController& controller, GeneralInfo& general);

private:
    void ReadHead(const pugi::xml_node& root);
    void ReadMisc(const pugi::xml_node& root);
    void ReadKings(const pugi::xml_node& root);
    void ReadCities(const pugi::xml_node& root);
    void ReadPaths(const pugi::xml_node& root);
    void ReadGenerals(const pugi::xml_node& root);
    void ReadArmies(const pugi::xml_node& root);
    void ReadTail(const pugi::xml_node& root);

    RecordController& m_controller;
    std::shared_ptr<DataManager> m_store = std::make_shared<DataManager>();
    std::string m_currentKing;
    int m_currentYear = 0;
    int m_currentMonth = 0;
    int m_canShowAD = 0;
    bool m_isFirstEnter = false;
    engine::Vector3 m_cameraOffset;
    int m_defeatGodNum = 0;
    int m_soloYear = 0;
    std::string m_recordID;
    int m_currentTimes = 0;
    std::shared_ptr<XMLReadPath> m_path;
    HistoricalEventsManager::EventList m_events;
    std::map<std::string, int> m_mustKillMagic;
    int m_fuBenID = 0;
    bool m_hasFuben = false;
    int m_fuBenBackupIndex = 0;
    std::vector<std::string> m_fuBenGenerals;
    std::vector<std::string> m_fuBenCompleteGenerals;
};
