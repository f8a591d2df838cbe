/*
 * Checks how titles are handed round a court of generals against a table of minimums per title.
 * CollectHolders runs first, because it builds the title-to-name map that Candidates and Confer
 * then need. The generals' own Title fields and that map describe the same facts, so the tests
 * compare both after each change. A fresh Court per test keeps one test's changes away from the
 * next.
 */
#include "campaign/PromotionRules.h"
#include "data/GeneralInfo.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<GeneralInfo> General(const std::string& name, const std::string& title, int level, int strength,
                                     int intellect)
{
    auto general = std::make_shared<GeneralInfo>();
    general->Name = name;
    general->Title = title;
    general->Level = level;
    general->Strength = strength;
    general->Intellect = intellect;
    return general;
}

XMLDataGeneralPromotion::Dictionary Titles()
{
    XMLDataGeneralPromotion::Dictionary titles;
    auto add = [&](const std::string& title, int city, int level, int strength, int intellect) {
        auto row = std::make_shared<XMLDataGeneralPromotion>();
        row->Title = title;
        row->City = city;
        row->Level = level;
        row->Strength = strength;
        row->Intellect = intellect;
        titles[title] = row;
    };
    // The numbers are city count, level, strength and intellect. A minimum of 0 shuts nobody out,
    // so 校尉 is open to the whole court.
    add("大将军", 10, 30, 90, 0);
    add("军师", 3, 20, 0, 95);
    add("校尉", 0, 1, 0, 0);
    return titles;
}

struct Court
{
    XMLDataGeneralPromotion::Dictionary titles = Titles();
    // The tests reach these generals by index, so their order matters: 关羽 (0) comes before 赵云 (3),
    // who shares his title.
    PromotionRules::Generals generals{
        General("关羽", "大将军", 40, 97, 75),  General("张飞", "", 35, 98, 30),
        General("诸葛亮", "军师", 30, 40, 100), General("赵云", "大将军", 40, 96, 76),
        General("马谡", "丞相", 10, 60, 90),
    };
};

TEST(PromotionRulesTest, ATitleHeldTwiceStaysWithTheLaterGeneral)
{
    Court court;
    PromotionRules::Holders holders = PromotionRules::CollectHolders(court.generals, court.titles);
    EXPECT_EQ(holders, (PromotionRules::Holders{{"大将军", "赵云"}, {"军师", "诸葛亮"}}));
    EXPECT_EQ(court.generals[0]->Title, "");
    EXPECT_EQ(court.generals[3]->Title, "大将军");
    // A title the table does not know is neither collected nor taken away.
    EXPECT_EQ(court.generals[4]->Title, "丞相");
}

TEST(PromotionRulesTest, CandidatesReachEveryMinimumAndAreNotTheHolder)
{
    Court court;
    PromotionRules::Holders holders = PromotionRules::CollectHolders(court.generals, court.titles);
    struct Case
    {
        const char* title;
        std::vector<std::string> candidates;
    };
    // 大将军 asks for level 30 and strength 90: 关羽 (40, 97) and 张飞 (35, 98) pass, while 赵云 passes too
    // but already holds it. Only 诸葛亮 reaches intellect 95, and he is the holder of 军师, so that
    // list is empty.
    const Case cases[] = {
        {"大将军", {"关羽", "张飞"}},
        {"军师", {}},
        {"校尉", {"关羽", "张飞", "诸葛亮", "赵云", "马谡"}},
    };
    for (const Case& c : cases) {
        // Nobody holds 校尉, so the map's operator[] adds an empty name for it, which excludes no
        // general.
        EXPECT_EQ(PromotionRules::Candidates(court.generals, holders[c.title], *court.titles[c.title]), c.candidates)
            << c.title;
    }
}

TEST(PromotionRulesTest, TheCityCountGatesATitle)
{
    XMLDataGeneralPromotion::Dictionary titles = Titles();
    EXPECT_FALSE(PromotionRules::CityGateOpen(9, *titles["大将军"]));
    // The minimum itself is enough: 10 cities open the gate and 9 do not.
    EXPECT_TRUE(PromotionRules::CityGateOpen(10, *titles["大将军"]));
    EXPECT_TRUE(PromotionRules::CityGateOpen(0, *titles["校尉"]));
}

TEST(PromotionRulesTest, ConferringMovesTheTitleAndFreesTheOneGivenUp)
{
    Court court;
    PromotionRules::Holders holders = PromotionRules::CollectHolders(court.generals, court.titles);

    // 诸葛亮 gives up 军师 for 大将军, which 赵云 loses.
    EXPECT_EQ(PromotionRules::Confer("大将军", *court.generals[2], holders, court.generals), "军师");
    // 军师 is gone from the map altogether, not kept with an empty holder.
    EXPECT_EQ(holders, (PromotionRules::Holders{{"大将军", "诸葛亮"}}));
    EXPECT_EQ(court.generals[2]->Title, "大将军");
    EXPECT_EQ(court.generals[3]->Title, "");

    // A general without a title frees nothing; nor does one whose title the table does not know.
    EXPECT_EQ(PromotionRules::Confer("校尉", *court.generals[1], holders, court.generals), "");
    EXPECT_EQ(PromotionRules::Confer("军师", *court.generals[4], holders, court.generals), "");
    EXPECT_EQ(holders, (PromotionRules::Holders{{"大将军", "诸葛亮"}, {"校尉", "张飞"}, {"军师", "马谡"}}));
    EXPECT_EQ(court.generals[4]->Title, "军师");
}

} // namespace
