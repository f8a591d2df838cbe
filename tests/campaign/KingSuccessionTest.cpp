/*
 * Checks what becomes of a faction when its king falls. HasFallen judges by the general who bears
 * the king's name, ChooseSuccessor picks an heir among the faction's generals, and HandOver moves
 * cities, generals, captives, armies and diplomacy to the heir or, without one, gives the faction
 * to kThief. Kings are stored by name, so the fallen king's record is removed and the heir has one
 * under his own name.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/KingSuccession.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class KingSuccessionTest : public CampaignRulesTest
{
protected:
    KingSuccessionTest()
    {
        AddKing("刘备");
        AddKing("曹操");
        OwnCity("A", "刘备");
        OwnCity("B", "刘备");
        OwnCity("C", "曹操");
    }
    GeneralInfo& Candidate(const std::string& name, int strength, int intellect, const std::string& blood = "")
    {
        GeneralInfo& general = AddGeneral(name, "刘备", "A", strength);
        general.Intellect = intellect;
        general.Blood = blood;
        return general;
    }
};

TEST_F(KingSuccessionTest, BloodThenStrengthAndIntellectThenTheEarlierChoosesTheHeir)
{
    // Blood of the fallen king beats any sum: 乙 with 20 wins over 丙 with 198. Otherwise the higher
    // strength plus intellect wins, 101 over 100, and a tie goes to the earlier general. Blood of
    // another king counts for nothing, so 110 beats 100 in the fourth case.
    struct Case
    {
        std::vector<std::tuple<std::string, int, int, std::string>> generals;
        std::string heir;
    } cases[] = {
        {{{"甲", 90, 90, ""}, {"乙", 10, 10, "刘备"}, {"丙", 99, 99, ""}}, "乙"},
        {{{"甲", 50, 50, ""}, {"乙", 60, 41, ""}, {"丙", 40, 60, ""}}, "乙"},
        {{{"甲", 50, 50, ""}, {"乙", 40, 60, ""}}, "甲"},
        {{{"甲", 50, 50, "曹操"}, {"乙", 40, 70, ""}}, "乙"},
        {{}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string tag = std::to_string(n++);
        for (const auto& [name, strength, intellect, blood] : c.generals) {
            Candidate(name + tag, strength, intellect, blood);
        }
        EXPECT_EQ(KingSuccession::ChooseSuccessor("刘备", "曹操"), c.heir.empty() ? "" : c.heir + tag) << tag;
        // Moves the used generals to 曹操, so they are no candidates in the next case; the tag keeps
        // their names apart.
        for (const auto& g : c.generals) {
            General(std::get<0>(g) + tag).SetKing("曹操");
        }
    }
}

TEST_F(KingSuccessionTest, CaptivesAndGeneralsOffTheMapAreNoHeirs)
{
    Candidate("甲", 10, 10);
    // Both rivals of 甲 have the higher sum, and 丙 even has the blood, but a captive or a general
    // with the status kFree is passed over.
    Candidate("乙", 99, 99).SetPrisoner("曹操");
    GeneralInfo& away = Candidate("丙", 99, 99, "刘备");
    away.Status = GeneralInfo::kFree;
    EXPECT_EQ(KingSuccession::ChooseSuccessor("刘备", "曹操"), "甲");
    EXPECT_EQ(KingSuccession::ChooseSuccessor("刘备", "刘备"), "") << "the player's king has no heir";
}

TEST_F(KingSuccessionTest, TheHeirTakesTheWholeFactionAndTheDiplomacyIsMovedIntoHisRecord)
{
    // Held here: the hand-over takes the record out of the store.
    const std::shared_ptr<KingInfo> fallenRecord = Store().Kings().Find("刘备");
    KingInfo& fallen = *fallenRecord;
    // Every field gets a value that can be recognised later in the heir's record. The alliance is
    // the exception: it is expected not to pass on.
    fallen.FlagNum = 4;
    fallen.Index = 7;
    fallen.Enemy = {"曹操"};
    fallen.EnemyCity = {"C"};
    fallen.Closeness = {{"曹操", -40}};
    fallen.Alliance = {"曹操"};
    Candidate("关羽", 90, 70);
    Candidate("张飞", 80, 30);
    // 许褚 goes on serving 曹操; only the name of his captor must change to the heir.
    AddGeneral("许褚", "曹操", "C").SetPrisoner("刘备");
    auto army = AddArmy("刘备", {"张飞"});
    auto gone = AddArmy("刘备", {});
    // A destroyed army is left out of the hand-over and keeps the old king's name.
    gone->State = ArmyControlEnums::State::Destroy;
    std::vector<std::string> redrawn;
    // Records the flag updates in place of drawing them, to show that each city is updated once
    // and in order.
    RecordsWorld::SetCityFlag = [&redrawn](const std::string& city) { redrawn.push_back(city); };

    const KingSuccession::Outcome outcome = KingSuccession::HandOver("刘备", "曹操");

    EXPECT_EQ(outcome.successor, "关羽");
    EXPECT_EQ(outcome.message, "刘备 势力覆灭，新君主 关羽登基");
    EXPECT_FALSE(Store().Kings().ContainsKey("刘备"));
    KingInfo& heir = King("关羽");
    EXPECT_TRUE(heir.Active);
    EXPECT_EQ(heir.FlagNum, 4);
    EXPECT_EQ(heir.Index, 7);
    EXPECT_EQ(heir.Enemy, Strings({"曹操"}));
    EXPECT_EQ(heir.EnemyCity, Strings({"C"}));
    EXPECT_EQ(heir.Closeness.at("曹操"), -40);
    EXPECT_TRUE(heir.Alliance.empty());
    EXPECT_EQ(heir.Citys, Strings({"A", "B"}));
    EXPECT_EQ(General("张飞").King(), "关羽");
    EXPECT_EQ(General("许褚").Prisoner(), "关羽");
    EXPECT_EQ(City("A").King(), "关羽");
    EXPECT_EQ(redrawn, Strings({"A", "B"}));
    EXPECT_EQ(army->King, "关羽");
    EXPECT_EQ(gone->King, "刘备");
    // The removed record holds nothing any more.
    EXPECT_FALSE(fallen.Active);
    EXPECT_TRUE(fallen.Generals.empty());
    EXPECT_TRUE(fallen.Citys.empty());
    EXPECT_TRUE(fallen.Enemy.empty());
    EXPECT_TRUE(fallen.Closeness.empty());
}

TEST_F(KingSuccessionTest, WithoutAnHeirTheBanditKingTakesAllSilently)
{
    // The faction's only general is a captive, so no heir is found for the player 曹操; for the
    // player 刘备 none is chosen in any case.
    AddGeneral("刘备", "刘备", "A").SetPrisoner("曹操");
    for (const std::string& player : {std::string("曹操"), std::string("刘备")}) {
        SCOPED_TRACE(player);
        // The first hand-over removed the king's record and gave away his city and general, so the
        // second round has to restore them.
        if (!Store().Kings().ContainsKey("刘备")) {
            AddKing("刘备");
            City("A").SetKing("刘备");
            General("刘备").SetKing("刘备");
        }
        const KingSuccession::Outcome outcome = KingSuccession::HandOver("刘备", player);
        EXPECT_EQ(outcome.successor, kThief);
        EXPECT_EQ(outcome.message, "");
        EXPECT_EQ(City("A").King(), kThief);
        EXPECT_FALSE(Store().Kings().ContainsKey("刘备"));
    }
}

TEST_F(KingSuccessionTest, AHandOverOfAKingTheStoreLacksChangesNothing)
{
    // An unknown king ends the hand-over early, with an empty outcome and a log line.
    const KingSuccession::Outcome outcome = KingSuccession::HandOver("董卓", "曹操");
    EXPECT_EQ(outcome.successor, "");
    EXPECT_TRUE(log.Contains("SetKingOver: no king 董卓"));
    EXPECT_EQ(City("A").King(), "刘备");
}

TEST_F(KingSuccessionTest, AKingFallsWhenHisGeneralIsGoneCapturedOrServesAnother)
{
    AddKing("神");
    RecordsWorld::ListGod = Strings{"神"};
    AddGeneral("刘备", "刘备", "A");
    AddGeneral("曹操", "曹操", "C");
    AddGeneral("神", "神", "");
    // The status kFree would count as a fall for an ordinary king, which makes the later check of
    // kThief a real test of his exemption.
    AddGeneral(kThief, kThief, "").Status = GeneralInfo::kFree;
    EXPECT_FALSE(KingSuccession::HasFallen("刘备"));
    General("刘备").SetPrisoner("曹操");
    EXPECT_TRUE(KingSuccession::HasFallen("刘备"));
    // Freed again, so that the next check depends only on the king he serves.
    General("刘备").SetPrisoner({});
    General("刘备").SetKing("曹操");
    EXPECT_TRUE(KingSuccession::HasFallen("刘备"));
    General("曹操").Status = GeneralInfo::kFree;
    EXPECT_TRUE(KingSuccession::HasFallen("曹操"));
    // The same status that made 曹操 fall has no effect on a king in ListGod.
    General("神").Status = GeneralInfo::kFree;
    EXPECT_FALSE(KingSuccession::HasFallen("神")) << "god kings never fall here";
    EXPECT_FALSE(KingSuccession::HasFallen(kThief));
    EXPECT_FALSE(KingSuccession::HasFallen(""));
    // A missing general is not taken as a fall, unlike one whose record says he is gone.
    EXPECT_FALSE(KingSuccession::HasFallen("孙权")) << "no record of his general";
}

} // namespace
