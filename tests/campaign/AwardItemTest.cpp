/*
 * Checks how an award item is drawn from the item table: which rows may be drawn, how the two
 * chances steer the draw, and which items a city's generals can yield. The fixture fills the
 * shared item table by hand before a test body runs, and AwardItem reads it through
 * LuaDataManager. Draws use the seeded generator of the base fixture, so a run repeats exactly.
 */
#include "campaign/AwardItem.h"
#include "campaign/CampaignRulesFixture.h"
#include "data/XMLDataAwardConfig.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class AwardItemTest : public CampaignRulesTest
{
protected:
    AwardItemTest()
    {
        // 火书 carries a Skill and so belongs to neither pool; the other four rows split two and two
        // on ONLYONE.
        SetItems(R"(<R Name="铁剑" TYPE="JEWEL_WEAPON"/>)"
                 R"(<R Name="倚天剑" TYPE="JEWEL_WEAPON" Attrib="ONLYONE"/>)"
                 R"(<R Name="火书" TYPE="JEWEL_THING" Skill="3"/>)"
                 R"(<R Name="丹药" TYPE="JEWEL_MISC"/>)"
                 R"(<R Name="玉玺" TYPE="JEWEL_THING" Attrib="ONLYONE"/>)");
    }
};

TEST_F(AwardItemTest, TheItemsWithoutASkillSplitIntoUniqueAndOrdinaryPools)
{
    EXPECT_EQ(AwardItem::Pool(false), Strings({"铁剑", "丹药"}));
    EXPECT_EQ(AwardItem::Pool(true), Strings({"倚天剑", "玉玺"}));
}

TEST_F(AwardItemTest, TheDropAndPoolChancesChooseTheResult)
{
    // With a drop chance of 50 the empty result joins the allowed set, with 100 it must not
    // appear. A normalFlag of 100 draws from ordinary items alone, 0 from unique ones alone, and
    // 20 mixes both.
    struct Case
    {
        int isDropFlag, normalFlag;
        bool alwaysEmpty;
        std::set<std::string> allowed;
    } cases[] = {
        {0, 100, true, {}},
        {100, 100, false, {"铁剑", "丹药"}},
        {100, 0, false, {"倚天剑", "玉玺"}},
        {100, 20, false, {"铁剑", "丹药", "倚天剑", "玉玺"}},
        {50, 100, false, {"", "铁剑", "丹药"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // The sets are compared for equality, so the draws must be numerous enough for the rarest
        // allowed item to turn up.
        for (int i = 0; i < 200; ++i) {
            seen.insert(AwardItem::GetAwardItem(c.isDropFlag, c.normalFlag, random));
        }
        if (c.alwaysEmpty) {
            EXPECT_EQ(seen, std::set<std::string>({""}));
        } else {
            EXPECT_EQ(seen, c.allowed) << c.isDropFlag << "," << c.normalFlag;
        }
    }
}

TEST_F(AwardItemTest, AnEmptyPoolOrNoItemTableGivesNothing)
{
    SetItems(R"(<R Name="铁剑" TYPE="JEWEL_WEAPON"/>)");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(AwardItem::GetAwardItem(100, 0, random), "");
    }
    EXPECT_EQ(AwardItem::Pick({}, random), "");
    LuaDataManager::Item.reset();
    EXPECT_TRUE(AwardItem::Pool(false).empty());
    EXPECT_EQ(AwardItem::GetAwardItem(100, 100, random), "");
}

TEST_F(AwardItemTest, TheGodAwardPoolTakesTheKnownItemsOfTheCitysGenerals)
{
    AddKing("神");
    CityInfo& city = OwnCity("A", "神");
    AddGeneral("天兵", "神", "A");
    AddGeneral("天将", "神", "A");
    AddGeneral("凡人", "神", "A");
    auto table = std::make_shared<XMLDataAwardConfig::Dictionary>();
    auto row = [](const std::string& name, const std::string& award) {
        auto r = std::make_shared<XMLDataAwardConfig>();
        r->Name = name;
        r->Award = award;
        return r;
    };
    // 无名剑 is not in the item table and is dropped from the pool; 凡人 has no award row and adds
    // nothing.
    table->emplace("天将", row("天将", "玉玺,无名剑"));
    table->emplace("天兵", row("天兵", "丹药"));
    LuaDataManager::AwardConfig = table;
    EXPECT_EQ(AwardItem::GodAwardPool(city), Strings({"丹药", "玉玺"}));
    LuaDataManager::AwardConfig.reset();
    EXPECT_TRUE(AwardItem::GodAwardPool(city).empty());
}

} // namespace
