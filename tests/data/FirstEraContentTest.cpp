/*
 * Compares the tables of the shipped first scenario with one another: names with keys, counts with
 * the header, points with the size of the map and lists with the number of eras. The fixture loads
 * everything in its constructor, and the tests then walk the five scenario tables and look up
 * names in the others. A few tests read a text list, an XML file or a script themselves, where the
 * order or the raw form matters. Where a value is converted or a pointer followed, its form is
 * asserted first, so bad content is reported as a failure with the name of its row.
 */
#include "data/GeneralInfo.h"
#include "data/LoadConfigsFixture.h"
#include "data/XMLDataTimesYear.h"
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTimesSystem.h"
#include "engine/lua/LuaRef.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityText.h"

#include <pugixml.hpp>

#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>

// The first era as the game ships it (content/kqmq2/Config/kq02/Times1_System, _King, _City, _General, _Path, the
// lists Config/Extend/God and CityHide, the extended tables that name its generals, and
// content/gamelua/DataGeneralShortName.lua): read through the game's own readers, every row must agree with the
// others, so that the scenario starts in the state its sheets describe.
namespace {

using M = LuaDataManager;

class FirstEraTest : public LoadConfigsTest
{
protected:
    FirstEraTest()
    {
        // The order matters: the scripts and the general configuration come first, since the
        // reader of generals is given the troop keys from them. The log is cleared in between, so
        // that Errors() later speaks of the scenario sheets alone.
        RunScripts();
        M::LoadConfigs();
        log.Clear();
        system = XMLReadTimesSystem::GetData("Config/kq02/Times1_System");
        // The reader is a temporary; the shared pointer keeps its table alive for the test.
        kings = XMLReadKing("Config/kq02/Times1_King").Data();
        citys = XMLReadCity("Config/kq02/Times1_City").Data();
        generals = XMLReadGeneral("Config/kq02/Times1_General", M::ForceKeys()).Data();
        paths = XMLReadPath("Config/kq02/Times1_Path").Data();
    }

    // The non-empty trimmed lines of a plain-text list of the content.
    std::vector<std::string> Lines(const std::string& path) const
    {
        std::vector<std::string> lines;
        // A list that cannot be read is recorded as a failure and treated as empty, so the calling
        // test goes on and also trips over its own check of the size.
        std::optional<std::string> text = engine::FileSystem::ReadAllText(content / "kqmq2" / (path + ".txt"));
        if (!text) {
            ADD_FAILURE() << "missing " << path;
            return lines;
        }
        std::stringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            // On a blank line the search finds nothing and returns npos; adding 1 wraps it to 0,
            // and the whole line is erased. The carriage return is in the set for files with
            // Windows line ends.
            line.erase(line.find_last_not_of(" \t\r") + 1);
            line.erase(0, line.find_first_not_of(" \t"));
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::shared_ptr<DataGeneral> General(const std::string& name) const { return generals->Find(name); }
    std::shared_ptr<DataCity> City(const std::string& name) const { return citys->Find(name); }
    bool IsKing(const std::string& name) const { return kings->ContainsKey(name); }
    bool IsCity(const std::string& name) const { return citys->ContainsKey(name); }

    std::shared_ptr<DataTimesSystem> system;
    std::shared_ptr<XMLReadKing::Table> kings;
    std::shared_ptr<XMLReadCity::Table> citys;
    std::shared_ptr<XMLReadGeneral::Table> generals;
    std::shared_ptr<XMLReadPath::Table> paths;
};

// An empty text gives no pieces, a doubled separator gives an empty piece between, and a separator
// at the end adds none: "a,,b" gives three pieces, "a," gives one. The tests that count pieces
// rely on this.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

// A decimal integer with nothing around it.
bool IsInteger(const std::string& text)
{
    static const std::regex integer("-?[0-9]+");
    return std::regex_match(text, integer);
}

// "x,y" in whole pixels, without blanks (the point reader also splits at blanks).
bool IsPoint(const std::string& text)
{
    static const std::regex point("[0-9]+,[0-9]+");
    return std::regex_match(text, point);
}

// A skill list: pairs of a level and an id, each id a key of `table`.
template <class Reader>
void ExpectSkills(const std::string& general, const std::string& list, const std::shared_ptr<Reader>& table)
{
    std::vector<std::string> pieces = Split(list, ',');
    ASSERT_EQ(pieces.size() % 2, 0u) << general << ": " << list;
    for (size_t i = 0; i < pieces.size(); i += 2) {
        EXPECT_TRUE(IsInteger(pieces[i])) << general << ": " << list;
        EXPECT_TRUE(Has(table, pieces[i + 1])) << general << " names the skill " << pieces[i + 1];
    }
}

TEST_F(FirstEraTest, EverySheetReadsWithoutAnErrorAndTheHeaderCountsItsRows)
{
    // The tables are dereferenced below, so a sheet that did not load ends the test here.
    ASSERT_NE(system, nullptr);
    ASSERT_NE(kings, nullptr);
    ASSERT_NE(citys, nullptr);
    ASSERT_NE(generals, nullptr);
    ASSERT_NE(paths, nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_TRUE(system->YEAR && system->TIME && system->TotalKing && system->TotalGeneral && system->TotalCity);
    // The header holds its totals as text, written by hand beside the rows. Adding or removing a
    // row therefore means changing the header too.
    EXPECT_EQ(*system->TotalKing, std::to_string(kings->Count()));
    EXPECT_EQ(*system->TotalGeneral, std::to_string(generals->Count()));
    EXPECT_EQ(*system->TotalCity, std::to_string(citys->Count()));
    // A few kings, two to three dozen cities, some sixty generals.
    EXPECT_GE(kings->Count(), 6u);
    EXPECT_LE(kings->Count(), 10u);
    EXPECT_GE(citys->Count(), 24u);
    EXPECT_LE(citys->Count(), 36u);
    EXPECT_GE(generals->Count(), 50u);
    EXPECT_LE(generals->Count(), 70u);
}

TEST_F(FirstEraTest, TheStartYearLiesInTheFirstEraOfTheEraYears)
{
    ASSERT_TRUE(system->YEAR && IsInteger(*system->YEAR));
    const int year = std::stoi(*system->YEAR);
    auto years = XMLDataTimesYear::LoadConfig("Config/Extend/TimesYear");
    ASSERT_NE(years, nullptr);
    ASSERT_FALSE(years->empty());
    const auto& first = *years->begin()->second;
    // Both ends belong to the era, so a start in its first or last year is accepted.
    EXPECT_LE(first.From, year);
    EXPECT_GE(first.To, year);
}

TEST_F(FirstEraTest, KingsHaveFlagsAndSomeArePlayable)
{
    int selectable = 0;
    for (const auto& [name, king] : *kings) {
        SCOPED_TRACE(name);
        EXPECT_NE(name, GlobalConfig::Data->Thief) << "the bandit faction is made by the game";
        EXPECT_TRUE(Has(M::ThingsFlags, king->FLAGNUM)) << king->FLAGNUM;
        EXPECT_TRUE(IsInteger(king->SELECT));
        EXPECT_TRUE(IsInteger(king->Type));
        // Any value other than "0" counts as playable. The two bounds below ask for at least two
        // such kings and at least one who is not.
        selectable += king->SELECT != "0" ? 1 : 0;
    }
    EXPECT_GE(selectable, 2);
    EXPECT_LT(selectable, static_cast<int>(kings->Count())) << "some kings are left to the computer";
}

TEST_F(FirstEraTest, EveryKingIsAGeneralOnTheMapInACityHeOwns)
{
    // Building the store drops a king whose namesake general is not on the map and releases his
    // generals and cities. A row that fails here would cost the scenario a whole faction.
    for (const auto& [name, king] : *kings) {
        SCOPED_TRACE(name);
        auto general = General(name);
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->Status, GeneralInfo::kOnMap);
        auto city = City(general->CITY);
        ASSERT_NE(city, nullptr) << general->CITY;
        EXPECT_EQ(city->KING, name);
    }
}

TEST_F(FirstEraTest, GodKingsAreKingsOfTheEraThatNobodyPlays)
{
    std::vector<std::string> gods = Lines("Config/Extend/God");
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(gods.empty());
    for (const std::string& god : gods) {
        SCOPED_TRACE(god);
        auto king = kings->Find(god);
        ASSERT_NE(king, nullptr);
        EXPECT_EQ(king->SELECT, "0");
        int generalsOfHis = 0;
        for (const auto& [name, general] : *generals) {
            auto city = City(general->CITY);
            // A general's side follows from the king of his city. One without a city finds no city
            // record, hence the null check before its king is read.
            generalsOfHis += city && city->KING == god && general->Status == GeneralInfo::kOnMap ? 1 : 0;
        }
        EXPECT_GE(generalsOfHis, 1) << "a god king sends a general to the duel";
    }
}

TEST_F(FirstEraTest, CitiesLieOnTheMapWithMoneyPeopleAndAKnownOwner)
{
    const int width = GlobalConfig::Data->MapSizeX;
    const int height = GlobalConfig::Data->MapSizeY;
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    std::set<std::string> places;
    int owned = 0;
    for (const auto& [name, city] : *citys) {
        SCOPED_TRACE(name);
        // Going through pointers to the fields applies the same checks to the city and to its
        // flag.
        for (const std::string* point : {&city->POS, &city->FLAGPOS}) {
            ASSERT_TRUE(IsPoint(*point)) << *point;
            engine::Vector3 p = UtilityText::GetPoint(*point);
            EXPECT_GE(p.x, 0);
            // The map size itself is outside: with a width of 1000, the last valid x would be 999.
            EXPECT_LT(p.x, width);
            EXPECT_GE(p.y, 0);
            EXPECT_LT(p.y, height);
        }
        // insert reports false when the position is already in the set, which happens when two
        // cities share it.
        EXPECT_TRUE(places.insert(city->POS).second) << "two cities at " << city->POS;
        for (const std::string* number : {&city->POPULATION, &city->DEFENSE, &city->MONEY, &city->RATE, &city->FLAGS}) {
            ASSERT_TRUE(IsInteger(*number)) << *number;
            EXPECT_GE(std::stoi(*number), 0);
        }
        // The loop above allows 0 for every number, but a city needs people.
        EXPECT_GT(std::stoi(city->POPULATION), 0);
        EXPECT_TRUE(city->KING.empty() || IsKing(city->KING)) << city->KING;
        owned += city->KING.empty() ? 0 : 1;
    }
    EXPECT_LT(owned, static_cast<int>(citys->Count())) << "some cities have no king";
}

TEST_F(FirstEraTest, TheHiddenCitiesAreCitiesOfTheEra)
{
    std::vector<std::string> hidden = Lines("Config/Extend/CityHide");
    // The number is fixed, so an empty list cannot pass; a second hidden city means changing it.
    ASSERT_EQ(hidden.size(), 1u);
    for (const std::string& name : hidden) {
        EXPECT_TRUE(IsCity(name)) << name;
    }
}

TEST_F(FirstEraTest, EveryOwnedCityKeepsItsKingWithGovernorAndStrategistInIt)
{
    for (const auto& [name, city] : *citys) {
        SCOPED_TRACE(name);
        int onTheMap = 0;
        for (const auto& [generalName, general] : *generals) {
            // The sheet places generals by city, so those on the map in a city are taken as the
            // men of its king.
            onTheMap += general->CITY == name && general->Status == GeneralInfo::kOnMap ? 1 : 0;
        }
        if (city->KING.empty()) {
            EXPECT_EQ(onTheMap, 0) << "a general on the map in a city without a king does not appear";
        } else {
            EXPECT_GE(onTheMap, 1) << "a city without a general of its king loses him";
            EXPECT_FALSE(city->MAJOR.empty());
        }
        // A governor or strategist from elsewhere would be moved here and change sides.
        for (const std::string* seat : {&city->MAJOR, &city->WISE}) {
            // An empty post is allowed here, since the build can fill it from the garrison. That
            // an owned city names its governor is checked above.
            if (seat->empty()) {
                continue;
            }
            auto general = General(*seat);
            ASSERT_NE(general, nullptr) << *seat;
            EXPECT_EQ(general->CITY, name) << *seat;
            EXPECT_EQ(general->Status, GeneralInfo::kOnMap) << *seat;
        }
        // In a city without a king both posts may be empty and so equal; the comparison makes
        // sense only once a governor is named.
        if (!city->MAJOR.empty()) {
            EXPECT_NE(city->MAJOR, city->WISE);
        }
    }
}

TEST_F(FirstEraTest, GeneralsStandInKnownCitiesWithAStatusAndAnExplicitType)
{
    const std::set<std::string> statuses = {GeneralInfo::kOnMap, GeneralInfo::kNotYet, GeneralInfo::kFree,
                                            GeneralInfo::kExecuted};
    std::set<std::string> faces;
    for (const auto& [name, general] : *generals) {
        SCOPED_TRACE(name);
        EXPECT_NE(name, GlobalConfig::Data->Thief);
        EXPECT_EQ(statuses.count(general->Status), 1u) << general->Status;
        EXPECT_TRUE(general->CITY.empty() || IsCity(general->CITY)) << general->CITY;
        // Both need a place to stand. A general who has not yet appeared may have none.
        if (general->Status == GeneralInfo::kOnMap || general->Status == GeneralInfo::kFree) {
            EXPECT_FALSE(general->CITY.empty());
        }
        // Types 0 and 100 or more would be drawn at random.
        ASSERT_TRUE(IsInteger(general->TYPE)) << general->TYPE;
        EXPECT_GE(std::stoi(general->TYPE), 1);
        EXPECT_LE(std::stoi(general->TYPE), 4);
        // The range is not enough by itself: the type also has to exist in the table of general
        // types.
        EXPECT_EQ(M::GeneralType->count(std::stoi(general->TYPE)), 1u);
        for (const std::string* number : {&general->STR, &general->INT, &general->BaseHP, &general->BaseMP,
                                          &general->Spirit, &general->BaseEXP, &general->CONSTANCY}) {
            ASSERT_TRUE(IsInteger(*number)) << *number;
            EXPECT_GE(std::stoi(*number), 0);
        }
        EXPECT_GT(std::stoi(general->BaseHP), 0);
        EXPECT_FALSE(general->FACE.empty());
        // Two generals with the same portrait fail here, as the second insert finds the face
        // taken.
        EXPECT_TRUE(faces.insert(general->FACE).second) << general->FACE;
        EXPECT_TRUE(general->LoyalKing.empty() || IsKing(general->LoyalKing)) << general->LoyalKing;
    }
}

TEST_F(FirstEraTest, GeneralsComeOfAgeInACityOrNoneForEveryEra)
{
    auto years = XMLDataTimesYear::LoadConfig("Config/Extend/TimesYear");
    ASSERT_NE(years, nullptr);
    int comingOfAge = 0;
    for (const auto& [name, general] : *generals) {
        SCOPED_TRACE(name);
        // The places are separated by blanks, one for each era in order. An entry is either a city
        // or the mark for not yet, so with three eras a text of two places is too short.
        std::vector<std::string> places = Split(general->POS, ' ');
        EXPECT_EQ(places.size(), years->size()) << general->POS;
        for (const std::string& place : places) {
            EXPECT_TRUE(place == GeneralInfo::kNotYet || IsCity(place)) << place;
        }
        if (general->Status == GeneralInfo::kNotYet) {
            EXPECT_TRUE(general->CITY.empty() || IsCity(general->CITY));
            // This follows the rule by which generals come of age: loyalty to a king and a city in
            // the entry of the current era. The first entry is the one that counts when the
            // scenario starts.
            comingOfAge += !general->LoyalKing.empty() && IsCity(places.front()) ? 1 : 0;
        }
    }
    EXPECT_GE(comingOfAge, 1) << "a general who comes of age under the king he is loyal to";
}

TEST_F(FirstEraTest, GeneralsKnowSkillsThatExist)
{
    for (const auto& [name, general] : *generals) {
        SCOPED_TRACE(name);
        // The two lists draw on different tables, so an id that is valid in one may mean nothing
        // in the other.
        ExpectSkills(name, general->SKILL, M::Magic);
        ExpectSkills(name, general->WISESKILL, M::Wise);
    }
}

TEST_F(FirstEraTest, GeneralsCarryItemsOfTheirKindAndEachUniqueItemOnce)
{
    // Maps each unique item to the first general found with it.
    std::map<std::string, std::string> holders;
    for (const auto& [name, general] : *generals) {
        SCOPED_TRACE(name);
        const std::pair<const std::string*, const char*> slots[] = {
            {&general->Weapon, "JEWEL_WEAPON"}, {&general->Horse, "JEWEL_HORSE"}, {&general->Thing, "JEWEL_THING"}};
        for (const auto& [item, kind] : slots) {
            // Only this slot may be empty; a general without a weapon or a horse fails at the
            // lookup below.
            if (item->empty() && std::string(kind) == "JEWEL_THING") {
                continue;
            }
            auto row = M::Item->Data()->Find(*item);
            ASSERT_NE(row, nullptr) << *item;
            EXPECT_EQ(row->TYPE, kind) << *item;
            if (row->Attrib == "ONLYONE") {
                // When the item is already taken, emplace leaves the entry alone and returns it,
                // so the message can name the first holder.
                auto [it, first] = holders.emplace(*item, name);
                EXPECT_TRUE(first) << *item << " is also held by " << it->second;
            }
        }
    }
}

TEST_F(FirstEraTest, GeneralsLeadTroopsAndFormationsOfTheTables)
{
    auto isFormation = [](const std::string& key) { return M::Battle->Data().count(LuaDataKey(key)) == 1; };
    auto isTroop = [](const std::string& key) { return M::Force->Data().count(LuaDataKey(key)) == 1; };
    for (const auto& [name, general] : *generals) {
        SCOPED_TRACE(name);
        std::vector<std::string> formations = Split(general->BattleArray, ' ');
        std::vector<std::string> troops = Split(general->Force, ' ');
        for (const std::string& formation : formations) {
            EXPECT_TRUE(isFormation(formation)) << formation;
        }
        for (const std::string& troop : troops) {
            EXPECT_TRUE(isTroop(troop)) << troop;
        }
        // The formation and troop in use have to be among those he knows. This also rules out
        // empty lists, in which nothing can be found.
        EXPECT_NE(std::find(formations.begin(), formations.end(), general->UseBattleArray), formations.end());
        EXPECT_NE(std::find(troops.begin(), troops.end(), general->UseForce), troops.end());
    }
}

TEST_F(FirstEraTest, BloodLinksNameOtherGeneralsOfTheEra)
{
    int links = 0;
    for (const auto& [name, general] : *generals) {
        if (general->BLOOD.empty()) {
            continue;
        }
        ++links;
        EXPECT_NE(general->BLOOD, name);
        // A relative who is missing from the sheet is logged as an error when the store is built,
        // and such a general has nobody to follow onto the map.
        EXPECT_NE(General(general->BLOOD), nullptr) << name << " is kin to " << general->BLOOD;
    }
    EXPECT_GE(links, 3);
}

TEST_F(FirstEraTest, RoadsJoinKnownCitiesAlongPointsOnTheMap)
{
    const int width = GlobalConfig::Data->MapSizeX;
    const int height = GlobalConfig::Data->MapSizeY;
    std::set<std::pair<std::string, std::string>> joined;
    int closed = 0;
    for (const auto& [sequence, path] : *paths) {
        SCOPED_TRACE(path->Start + " - " + path->End);
        auto start = City(path->Start);
        auto end = City(path->End);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(end, nullptr);
        EXPECT_NE(path->Start, path->End);
        // minmax puts the two names in a fixed order, so a road from A to B and one from B to A
        // make the same pair and count as a repeat.
        EXPECT_TRUE(joined.insert(std::minmax(path->Start, path->End)).second) << "the road is there twice";
        ASSERT_TRUE(IsInteger(path->Length)) << path->Length;
        EXPECT_GT(std::stoi(path->Length), 0);
        closed += path->Length == "30000" ? 1 : 0;
        std::vector<std::string> points = Split(path->Point, ' ');
        // Start and end are both points of the road, so two is the least; the check also guards
        // front() and back() below.
        ASSERT_GE(points.size(), 2u);
        for (const std::string& point : points) {
            ASSERT_TRUE(IsPoint(point)) << point;
            engine::Vector3 p = UtilityText::GetPoint(point);
            EXPECT_GE(p.x, 0);
            EXPECT_LT(p.x, width);
            EXPECT_GE(p.y, 0);
            EXPECT_LT(p.y, height);
        }
        // The points run from the start to the end.
        EXPECT_EQ(points.front(), start->POS);
        EXPECT_EQ(points.back(), end->POS);
    }
    EXPECT_EQ(closed, 1) << "one road the marches do not take";
}

TEST_F(FirstEraTest, EveryCityCanBeReachedFromEveryOtherOnOpenRoads)
{
    // Every open road is entered in both directions. The road with the closed length is left out,
    // so it cannot be the only link to a city.
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& [sequence, path] : *paths) {
        if (path->Length != "30000") {
            next[path->Start].push_back(path->End);
            next[path->End].push_back(path->Start);
        }
    }
    ASSERT_GT(citys->Count(), 0u);
    // A search in breadth from one city is enough: roads run both ways, so if the first city
    // reaches all others, any city reaches any other through it.
    std::set<std::string> reached = {citys->At(0).first};
    std::queue<std::string> open;
    open.push(citys->At(0).first);
    while (!open.empty()) {
        for (const std::string& city : next[open.front()]) {
            // True only for a city seen for the first time. It is queued once, and the loop ends
            // even though the roads form circles.
            if (reached.insert(city).second) {
                open.push(city);
            }
        }
        open.pop();
    }
    for (const auto& [name, city] : *citys) {
        EXPECT_EQ(reached.count(name), 1u) << name << " cannot be reached";
    }
}

TEST_F(FirstEraTest, ExtendedTablesNameGeneralsOfTheEra)
{
    for (const auto& [name, row] : *M::GeneralFace) {
        EXPECT_NE(General(name), nullptr) << name;
        ASSERT_TRUE(row->Year && row->Face) << name;
        EXPECT_GE(row->Year->size(), 2u) << "a face by year needs two years: " << name;
        // The two lists run side by side, the face at a place belonging to the year at the same
        // place, so they have to be equally long.
        EXPECT_EQ(row->Year->size(), row->Face->size()) << name;
    }
    for (const auto& [name, row] : *M::GeneralFaceAnim) {
        EXPECT_NE(General(name), nullptr) << name;
    }
    for (const auto& [name, row] : *M::GeneralLevelUp) {
        EXPECT_NE(General(name), nullptr) << name;
    }
    for (const auto& [name, row] : *M::GeneralHiddenAttributes) {
        EXPECT_NE(General(name), nullptr) << name;
    }
    for (const auto& [name, row] : *M::GeneralMagicExtend) {
        EXPECT_NE(General(name), nullptr) << name;
    }
    std::vector<std::string> gods = Lines("Config/Extend/God");
    for (const auto& [name, row] : *M::AwardConfig) {
        auto general = General(name);
        ASSERT_NE(general, nullptr) << name;
        auto city = City(general->CITY);
        ASSERT_NE(city, nullptr) << name;
        // An award belongs to a general who serves a god king, and whom he serves is read from the
        // king of his city.
        EXPECT_NE(std::find(gods.begin(), gods.end(), city->KING), gods.end()) << name << " serves no god king";
    }
}

// The titles are tried in file order and the first one a general qualifies for is his: a title after one that
// asks no more of him could never be granted.
TEST_F(FirstEraTest, EveryTitleCanBeGranted)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(Sheet("Extend/GeneralPromotion").c_str()));
    struct Title
    {
        std::string name;
        int level, strength, intellect;
    };
    std::vector<Title> titles;
    for (pugi::xml_node row : document.document_element().children()) {
        // A missing attribute reads as 0 and so counts as no demand. The rows are collected in
        // file order, which the comparison depends on.
        titles.push_back({row.attribute("Title").value(), row.attribute("Level").as_int(),
                          row.attribute("Strength").as_int(), row.attribute("Intellect").as_int()});
    }
    ASSERT_GE(titles.size(), 2u);
    for (size_t later = 1; later < titles.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Title& a = titles[earlier];
            const Title& b = titles[later];
            // An earlier title that asks no more in all three values takes everyone the later one
            // could go to. Level 5, strength 80, intellect 0 before level 6, strength 80,
            // intellect 10 fails; with strength 70 in the second it passes, because a general of
            // strength 75 misses the first.
            EXPECT_FALSE(a.level <= b.level && a.strength <= b.strength && a.intellect <= b.intellect)
                << a.name << " is granted before " << b.name << " to everyone who qualifies for both";
        }
    }
}

TEST_F(FirstEraTest, ShortNamesBelongToGeneralsAndLeadBackToThem)
{
    std::optional<std::string> script = engine::FileSystem::ReadAllText(std::filesystem::path(TIANXIA_SOURCE_CONTENT) /
                                                                        "gamelua" / "DataGeneralShortName.lua");
    ASSERT_TRUE(script.has_value());
    Lua().DoChunk(*script, "DataGeneralShortName.lua");
    // The script has to run before this, since the table is looked up by its global name.
    std::optional<engine::LuaTable> table = LuaFunctionHelper::GetLuaTable("DataGeneralShortName", "Data");
    ASSERT_TRUE(table.has_value());
    std::set<std::string> shortNames;
    int rows = 0;
    for (const auto& [key, value] : table->Entries()) {
        ++rows;
        ASSERT_TRUE(key.IsText());
        const std::string& name = key.AsText();
        SCOPED_TRACE(name);
        EXPECT_NE(General(name), nullptr);
        const engine::LuaTable* row = value.AsTable();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->Get("ShortName").IsText());
        const std::string shortName = row->Get("ShortName").AsText();
        EXPECT_FALSE(shortName.empty());
        ASSERT_TRUE(row->Get("Name").IsText());
        // The row repeats its own key, and the two must not drift apart.
        EXPECT_EQ(row->Get("Name").AsText(), name);
        EXPECT_TRUE(shortNames.insert(shortName).second) << "two generals are called " << shortName;
        // A short name may not equal any full name, not even that of its owner, so that a text can
        // be told to be one or the other. With the uniqueness above, each short name leads back to
        // one general.
        EXPECT_EQ(General(shortName), nullptr) << shortName << " is another general's name";
    }
    EXPECT_GE(rows, 10);
    for (const auto& [name, king] : *kings) {
        if (king->SELECT != "0") {
            EXPECT_NE(table->Get(name).AsTable(), nullptr) << "a playable king is saved by his short name: " << name;
        }
    }
}

} // namespace
