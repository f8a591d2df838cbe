/*
 * Checks the guard that an attacked city receives: a copy of one of the attacking generals,
 * renamed 禁卫军 and placed in the service of the city's king. Difficulty 0 gives none, difficulty 1
 * copies a random attacker if the defenders are fewer, and difficulty 2 copies the strongest. The
 * name is fixed, so a later clone takes the place of the earlier record.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/GuardClone.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class GuardCloneTest : public CampaignRulesTest
{
protected:
    GuardCloneTest()
    {
        AddKing("刘备");
        AddKing("曹操");
        OwnCity("A", "曹操");
        AddGeneral("许褚", "曹操", "A");
        // The strongest general stands in the middle, so taking simply the first or the last of
        // the army would fail the tests. The other two share the strength 96.
        for (const auto& [name, strength] : std::vector<std::pair<std::string, int>>{
                 {"张飞", 96}, {"关羽", 98}, {"赵云", 96}}) {
            GeneralInfo& general = AddGeneral(name, "刘备", "", strength);
            general.Skill = {1, 2};
            general.WiseSkill = {21};
            general.SoldierMax = 100;
            general.BaseMP = 40;
        }
        army = AddArmy("刘备", {"张飞", "关羽", "赵云"});
    }
    std::shared_ptr<ArmyInfo> army;
};

TEST_F(GuardCloneTest, TheDifficultyDecidesWhetherAndWhomTheCityClones)
{
    EXPECT_EQ(GuardClone::AddGeneralsToComputer("A", *army, 0, random), nullptr);
    std::shared_ptr<GeneralInfo> hard = GuardClone::AddGeneralsToComputer("A", *army, 2, random);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->Strength, 98) << "the strongest";
    EXPECT_EQ(City("A").Generals, Strings({"许褚", "禁卫军"}));

    // Two defenders now face three attackers: still fewer, so difficulty 1 clones one of them at random.
    std::shared_ptr<GeneralInfo> easy = GuardClone::AddGeneralsToComputer("A", *army, 1, random);
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(City("A").Generals, Strings({"许褚", "禁卫军"})) << "the new clone replaces the old record";
    EXPECT_EQ(Store().Generals().Find("禁卫军"), easy);
    // 典韦 makes it three against three, and difficulty 1 needs strictly fewer defenders.
    AddGeneral("典韦", "曹操", "A");
    EXPECT_EQ(GuardClone::AddGeneralsToComputer("A", *army, 1, random), nullptr) << "as many defenders as attackers";
    // An army without generals offers nobody to copy, even at difficulty 2.
    EXPECT_EQ(GuardClone::AddGeneralsToComputer("A", *AddArmy("刘备", {}), 2, random), nullptr);
}

TEST_F(GuardCloneTest, DifficultyOnePicksAmongAllAttackers)
{
    std::set<int> strengths;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        engine::RandomGenerator draws{seed};
        // The previous clone stays in the city's list, so the garrison is put back to one defender
        // for each seed.
        City("A").Generals = {"许褚"};
        std::shared_ptr<GeneralInfo> clone = GuardClone::AddGeneralsToComputer("A", *army, 1, draws);
        ASSERT_NE(clone, nullptr);
        strengths.insert(clone->Strength);
    }
    EXPECT_EQ(strengths, std::set<int>({96, 98}));
}

TEST_F(GuardCloneTest, TheCloneIsRestedServesTheCityAndOwnsItsLists)
{
    std::shared_ptr<GeneralInfo> clone = GuardClone::AddGeneralsToComputer("A", *army, 2, random);
    ASSERT_NE(clone, nullptr);
    const GeneralInfo& source = General("关羽");
    EXPECT_EQ(clone->Name, "禁卫军");
    EXPECT_EQ(clone->King(), "曹操");
    EXPECT_EQ(clone->City(), "A");
    EXPECT_TRUE(clone->IsActive);
    EXPECT_EQ(clone->SoldierCur(), 100);
    EXPECT_EQ(clone->CurMP(), 40);
    EXPECT_EQ(clone->Tired(), 0);
    EXPECT_NE(std::find(King("曹操").Generals.begin(), King("曹操").Generals.end(), "禁卫军"),
              King("曹操").Generals.end());
    // Changes the clone's lists and then looks at the source. Force is reached through a pointer,
    // so a plain member copy could leave both generals with one list; the clone needs its own.
    clone->Skill.push_back(9);
    clone->WiseSkill.clear();
    clone->Force->push_back("骑兵");
    EXPECT_EQ(source.Skill, std::vector<int>({1, 2}));
    EXPECT_EQ(source.WiseSkill, std::vector<int>({21}));
    EXPECT_TRUE(source.Force->empty());
}

} // namespace
