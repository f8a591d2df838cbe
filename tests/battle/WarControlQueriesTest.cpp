/*
 * Checks the questions WarControl answers about a side: its generals, major, strategist, city
 * defense and soldier count. The kind of battle and the side number together choose one source, an
 * army held by pointer or a city looked up by name in the store. The fixture gives each of the
 * four sources a different general, so the name that comes back shows which source was read. The
 * tests set the sources on WarControl, clear the log, ask, and compare both the answers and the
 * logged errors.
 */
#include "battle/BattleFixture.h"

#include <optional>

namespace {

using Names = std::vector<std::string>;

class WarControlQueriesTest : public BattleTest
{
protected:
    WarControlQueriesTest()
    {
        // 甲 belongs to the left army, 乙 to the right army, 丙 to the left city and 丁 to the right
        // city.
        for (const char* name : {"甲", "乙", "丙", "丁"}) {
            AddGeneral(name);
        }
        leftArmy = std::make_shared<ArmyInfo>();
        leftArmy->Generals = {"甲"};
        leftArmy->Major = "甲";
        leftArmy->Wise = "甲";
        rightArmy = std::make_shared<ArmyInfo>();
        rightArmy->Generals = {"乙"};
        rightArmy->Major = "乙";
        rightArmy->Wise = "乙";
        AddCity("左城", "丙", 70);
        AddCity("右城", "丁", 90);
    }

    // A city whose one general is its governor and strategist.
    void AddCity(const std::string& name, const std::string& general, int defense)
    {
        auto city = std::make_shared<CityInfo>();
        city->Name = name;
        city->Generals = {general};
        city->Major = general;
        city->Wise = general;
        city->Defense = defense;
        // The key must equal the name given to LeftCity or RightCity, since WarControl holds just
        // that name.
        Store().Citys().Add(name, city);
    }

    std::shared_ptr<ArmyInfo> leftArmy;
    std::shared_ptr<ArmyInfo> rightArmy;
};

// Every kind of battle and every side, with all the inputs present: which list each side reads.
TEST_F(WarControlQueriesTest, EachSideReadsTheArmyOrCityThatItsKindOfBattleNames)
{
    struct Case
    {
        int warType;
        int side;
        std::optional<Names> generals;
        int defense;
        const char* log; // the one error, or null
    };
    // Kind 1 sets army against army, kind 2 the left city against the right army, and kind 3 the
    // left army against the right city. A defense other than 0 is expected where the side is a
    // city. Kind 0 gives null for sides 1 and 2 without an error, while side numbers outside 1 and
    // 2 are logged.
    const Case cases[] = {
        {0, 0, std::nullopt, 0, "Function GetGenerals, side:0"},
        {0, 1, std::nullopt, 0, nullptr},
        {0, 2, std::nullopt, 0, nullptr},
        {0, 3, std::nullopt, 0, "Function GetGenerals, side:3"},
        {1, 1, Names{"甲"}, 0, nullptr},
        {1, 2, Names{"乙"}, 0, nullptr},
        {1, 3, std::nullopt, 0, "Function GetGenerals, side:3"},
        {2, 1, Names{"丙"}, 70, nullptr},
        {2, 2, Names{"乙"}, 0, nullptr},
        {3, 1, Names{"甲"}, 0, nullptr},
        {3, 2, Names{"丁"}, 90, nullptr},
        {3, 0, std::nullopt, 0, "Function GetGenerals, side:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("WarType " + std::to_string(c.warType) + " side " + std::to_string(c.side));
        War().WarType = static_cast<WarControl::WarTypeEnum>(c.warType);
        War().LeftArmy = leftArmy;
        War().RightArmy = rightArmy;
        War().LeftCity = "左城";
        War().RightCity = "右城";
        log.Clear();
        const std::vector<std::string>* generals = War().GetGenerals(c.side);
        // An assertion, because the branch below dereferences both the pointer and the optional.
        ASSERT_EQ(generals != nullptr, c.generals.has_value());
        if (generals != nullptr) {
            EXPECT_EQ(*generals, *c.generals);
            EXPECT_EQ(War().GetMajorName(c.side), c.generals->front());
            EXPECT_EQ(War().GetWiseName(c.side), c.generals->front());
        } else {
            // Without a list the name queries fall back to an empty string, and the defense below
            // to 0.
            EXPECT_EQ(War().GetMajorName(c.side), "");
            EXPECT_EQ(War().GetWiseName(c.side), "");
        }
        EXPECT_EQ(War().GetCityDefense(c.side), c.defense);
        // Each of the four queries logs the same text.
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), c.log != nullptr ? 4u : 0u);
        if (c.log != nullptr) {
            EXPECT_EQ(log.Count(c.log), 4u);
        }
    }
}

TEST_F(WarControlQueriesTest, AMissingArmyOrCityIsLoggedWithItsOwnTextAndGivesNull)
{
    struct Case
    {
        int warType;
        int side;
        const char* log;
    };
    // The texts are compared as they are spelled, including the capital N in "LeftCity is Null".
    const Case cases[] = {
        {1, 2, "RightArmy is null"}, {2, 2, "RightArmy is null"}, {3, 2, "RightCity is null"},
        {1, 1, "LeftArmy is null"},  {3, 1, "LeftArmy is null"},  {2, 1, "LeftCity is Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        War().WarType = static_cast<WarControl::WarTypeEnum>(c.warType);
        // All four sources are emptied, so the text that is logged tells which one the kind and
        // side led to.
        War().LeftArmy = nullptr;
        War().RightArmy = nullptr;
        War().LeftCity.clear();
        War().RightCity.clear();
        log.Clear();
        EXPECT_EQ(War().GetGenerals(c.side), nullptr);
        EXPECT_EQ(War().GetWiseName(c.side), "");
        EXPECT_EQ(War().GetMajorName(c.side), "");
        // Together with the three queries above this makes the four log entries expected below.
        EXPECT_EQ(War().GetSoldierNum(c.side), 0);
        EXPECT_EQ(log.Count(c.log), 4u);
    }
}

TEST_F(WarControlQueriesTest, TheSoldierCountAddsUpTheActiveGeneralsOfTheSide)
{
    // The last two numbers are the soldiers this general adds to the sum, 30 + 8.
    AddGeneral("戊", 50, 30, 8);
    // Inactive, so his 25 + 5 must stay out of the sum.
    AddGeneral("己", 50, 25, 5)->IsActive = false;
    leftArmy->Generals = {"甲", "戊", "己"};
    War().WarType = WarControl::WarTypeEnum::ArmyEncounters;
    War().LeftArmy = leftArmy;
    // 10 + 4 are the soldiers AddGeneral gives 甲 by default. The sum is 52; with the inactive
    // general it would be 82.
    EXPECT_EQ(War().GetSoldierNum(1), 10 + 4 + 30 + 8);
}

} // namespace
