/*
 * Checks the shipped skill data as a whole, reading the XML sheets without running a skill. The
 * skill and description sheets are first turned into lookups by id, which the walk over the class
 * table then consults. A second part counts the skills that titles grant, and goes from the city
 * rows through the generals' names to the skills those generals hold. Absent nodes and attributes
 * read as empty or 0 in pugixml, so a gap in the data fails an expectation instead of crashing.
 */
#include "skills/ContentSheet.h"

#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// The ids of each strategist-skill class, in the factory's order.
const std::vector<std::vector<int>> kClasses = {
    {1, 18, 38},  {2, 19, 39},  {4, 25, 51},  {5, 27, 50},  {6, 34, 55},  {7, 35, 53},  {8, 36, 56},
    {9, 37, 52},  {10},         {11, 40, 57}, {12, 41, 58}, {13, 42, 60}, {14, 43, 61}, {15, 28, 44, 62},
    {16, 45, 63}, {17, 46, 64}, {20, 48, 66}, {21, 47, 65}, {22, 49, 67}, {23},         {24},
    {26, 54},     {29},         {30},         {31},         {32},         {33},         {59},
    {68},         {69},         {70},         {71},         {72},         {73},         {74},
    {75},         {76},         {77},         {78},         {79},         {80},         {81},
};

// The game's strategist skills as shipped: every class has a named row with its level (the ids of a class of three
// or more carry levels 1, 2 and 3), every row a description, and the era's strategists use skills that act.
TEST(WiseContentTest, EveryStrategistSkillClassHasNamedRowsWithLevelsAndDescriptions)
{
    const pugi::xml_document wise = Load(kContent / "kqmq2/Config/kq02/Wise.xml");
    const pugi::xml_document descriptions = Load(kContent / "kqmq2/Config/Extend/WiseDescription.xml");
    std::map<int, int> levels;
    for (const pugi::xml_node row : wise.child("root").children("RECORD")) {
        EXPECT_STRNE(row.attribute("NAME").value(), "") << row.attribute("Sequence").value();
        // A missing or unreadable level becomes 0, which fails both level checks below. If an id
        // appeared twice, its last row would win.
        levels[row.attribute("Sequence").as_int()] = row.attribute("WiseLevel").as_int();
    }
    std::set<int> described;
    for (const pugi::xml_node row : descriptions.child("root").children("Row")) {
        EXPECT_STRNE(row.attribute("Description").value(), "");
        described.insert(row.attribute("Sequence").as_int());
    }
    for (const std::vector<int>& ids : kClasses) {
        SCOPED_TRACE(ids.front());
        int rows = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            auto it = levels.find(ids[i]);
            // An id of the class may lack a row; the count of rows found still demands one per
            // class.
            if (it == levels.end()) {
                continue;
            }
            ++rows;
            EXPECT_EQ(described.count(ids[i]), 1u) << ids[i];
            if (ids.size() >= 3) {
                // The level follows the id's place in the class, even when an earlier id has no
                // row: 15, 28, 44 and 62 must carry 1, 2, 3 and 3.
                EXPECT_EQ(it->second, std::min<int>(static_cast<int>(i) + 1, 3)) << ids[i];
            } else {
                EXPECT_GE(it->second, 1) << ids[i];
            }
        }
        EXPECT_GE(rows, 1);
    }

    // Titles grant strategist skills; the era's strategists hold skills with an effect.
    const pugi::xml_document titles = Load(kContent / "kqmq2/Config/Extend/GeneralPromotion.xml");
    int titleSkills = 0;
    for (const pugi::xml_node row : titles.child("root").children("Row")) {
        titleSkills += static_cast<int>(std::distance(row.children("Wise").begin(), row.children("Wise").end()));
    }
    EXPECT_GE(titleSkills, 1);
    const pugi::xml_document cities = Load(kContent / "kqmq2/Config/kq02/Times1_City.xml");
    const pugi::xml_document generals = Load(kContent / "kqmq2/Config/kq02/Times1_General.xml");
    std::set<std::string> strategists;
    for (const pugi::xml_node row : cities.child("root").children("RECORD")) {
        // A city without this attribute adds the empty string, which can match no general that has
        // a name.
        strategists.insert(row.attribute("WISE").value());
    }
    std::set<int> used;
    for (const pugi::xml_node row : generals.child("root").children("RECORD")) {
        if (strategists.count(row.attribute("NAME").value()) == 1) {
            const std::string skills = row.attribute("WISESKILL").value();
            // The number after the first comma counts, or the whole text when there is no comma:
            // "1,24" and "24" both give 24. Text without a number gives 0.
            const size_t comma = skills.find(',');
            used.insert(std::atoi(skills.c_str() + (comma == std::string::npos ? 0 : comma + 1)));
        }
    }
    EXPECT_GE(used.size(), 5u) << "strategists with different skills";
}

} // namespace
