/*
 * Checks that the records of generals, kings, cities and armies agree after a general changes
 * king, city or captor. SetKing, SetCity and SetPrisoner make single moves, JoinToTheKing also
 * finds him a seat, and ChangeTheKing first settles what he leaves behind: his city, his army, his
 * captives or a whole faction. Many tests end with one sweep over the store that compares the name
 * lists with the generals' own fields. Hooks in RecordsWorld are replaced by recorders where a
 * test needs to know which flags were redrawn or which armies were destroyed. The order of names
 * matters throughout, because the front of a list is the king's or the governor's place.
 */
#include "data/RecordsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using GeneralInfoMembershipTest = RecordsTest;
using Strings = std::vector<std::string>;

bool Lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every general on the map is listed where his fields say, and nowhere else.
void ExpectListsInStep()
{
    DataManager& store = RecordsWorld::Data();
    for (const auto& [name, general] : store.Generals()) {
        for (const auto& [kingName, king] : store.Kings()) {
            // A captive keeps his own king in King() but is not in that king's list, so the king's
            // name alone does not prove membership.
            const bool member =
                general->Status == GeneralInfo::kOnMap && general->Prisoner().empty() && general->King() == kingName;
            EXPECT_EQ(Lists(king->Generals, name), member) << name << " in king " << kingName;
        }
        for (const auto& [cityName, city] : store.Citys()) {
            // Checked in one direction only: a listed name must have matching fields, but a
            // general may name a city that does not list him, as a captive or a man off the map
            // does.
            if (!Lists(city->Generals, name)) {
                continue;
            }
            EXPECT_EQ(general->Status, GeneralInfo::kOnMap) << name;
            EXPECT_EQ(general->City(), cityName) << name;
            EXPECT_EQ(general->Prisoner(), "") << name;
            EXPECT_EQ(general->King(), city->King()) << name;
        }
    }
    for (const auto& [kingName, king] : store.Kings()) {
        // A king may be missing from his own list, for instance as a captive, but when he is there
        // he must be first.
        if (!king->Generals.empty() && Lists(king->Generals, kingName)) {
            EXPECT_EQ(king->Generals.front(), kingName);
        }
    }
}

TEST_F(GeneralInfoMembershipTest, TheBuiltStoreIsInStep)
{
    BuildStore();
    ExpectListsInStep();
    EXPECT_EQ(King("曹操").Generals, Strings({"曹操", "张辽"}));
    EXPECT_EQ(City("许昌").Generals, Strings({"曹操", "张辽"}));
}

TEST_F(GeneralInfoMembershipTest, SettersOffTheMapOnlyStoreTheCity)
{
    BuildStore();
    GeneralInfo& hermit = General("隐士");
    // For a man off the map SetKing and SetPrisoner store nothing. SetCity keeps the name but does
    // not enter him in the city's list.
    hermit.SetKing("刘备");
    EXPECT_EQ(hermit.King(), "");
    hermit.SetPrisoner("刘备");
    EXPECT_EQ(hermit.Prisoner(), "");
    hermit.SetCity("成都");
    EXPECT_EQ(hermit.City(), "成都");
    EXPECT_FALSE(Lists(City("成都").Generals, "隐士"));
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, ChangingKingsMovesTheNameAndDropsTheTitle)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    guan.Title = "将军";
    // Setting the king he already serves is no change, so the title survives; the move to 曹操 below
    // clears it and puts him at the end of the new list.
    guan.SetKing("刘备");
    EXPECT_EQ(guan.Title, "将军");
    guan.SetKing("曹操");
    EXPECT_EQ(guan.Title, "");
    EXPECT_EQ(King("曹操").Generals, Strings({"曹操", "张辽", "关羽"}));
    EXPECT_FALSE(Lists(King("刘备").Generals, "关羽"));
    // No king 董卓 is in the store, so he ends up without a king, though he has still left the list
    // of 曹操.
    guan.SetKing("董卓");
    EXPECT_EQ(guan.King(), "");
    EXPECT_FALSE(Lists(King("曹操").Generals, "关羽"));
}

TEST_F(GeneralInfoMembershipTest, AKingRejoiningHisFactionGoesFirst)
{
    BuildStore();
    GeneralInfo& liu = General("刘备");
    liu.SetKing("");
    EXPECT_EQ(King("刘备").Generals, Strings({"关羽", "张飞"}));
    // An ordinary general would be appended; the faction's own king goes back to the front.
    liu.SetKing("刘备");
    EXPECT_EQ(King("刘备").Generals, Strings({"刘备", "关羽", "张飞"}));
}

TEST_F(GeneralInfoMembershipTest, EnteringAnotherKingsCityMakesACaptive)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    // 许昌 belongs to 曹操 while he still serves 刘备, so entering makes him a prisoner of the city's
    // king. He keeps city and king in his fields but drops out of all three lists.
    guan.SetCity("许昌");
    EXPECT_EQ(guan.City(), "许昌");
    EXPECT_EQ(guan.Prisoner(), "曹操");
    EXPECT_EQ(guan.King(), "刘备");
    EXPECT_FALSE(Lists(King("刘备").Generals, "关羽"));
    EXPECT_FALSE(Lists(City("许昌").Generals, "关羽"));
    EXPECT_FALSE(Lists(City("成都").Generals, "关羽"));
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, AReleasedCaptiveReturnsToTheEndOrToTheFrontWhenKing)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    // Capture takes him out of his king's list, and release appends him, so 关羽 now stands behind
    // 张飞 instead of before him. For the king himself the same round trip ends at the front.
    guan.SetPrisoner("曹操");
    EXPECT_EQ(King("刘备").Generals, Strings({"刘备", "张飞"}));
    guan.SetPrisoner("");
    EXPECT_EQ(King("刘备").Generals, Strings({"刘备", "张飞", "关羽"}));

    GeneralInfo& liu = General("刘备");
    liu.SetPrisoner("曹操");
    EXPECT_EQ(King("刘备").Generals, Strings({"张飞", "关羽"}));
    liu.SetPrisoner("");
    EXPECT_EQ(King("刘备").Generals, Strings({"刘备", "张飞", "关羽"}));
}

TEST_F(GeneralInfoMembershipTest, TheGovernorEntersHisCityFirst)
{
    BuildStore();
    GeneralInfo& zhang = General("张飞");
    // He has to leave first: entering a city that already lists him adds nothing, as the repeated
    // call at the end shows, so his place would not change.
    zhang.SetCity("");
    City("成都").Major = "张飞";
    zhang.SetCity("成都");
    EXPECT_EQ(City("成都").Generals, Strings({"张飞", "刘备", "关羽"}));
    zhang.SetCity("成都");
    EXPECT_EQ(City("成都").Generals.size(), 3u);
}

TEST_F(GeneralInfoMembershipTest, ACityOutsideTheStoreFreesHimFromEveryList)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    // 天宫 is not a city of the store. Instead of keeping the name he loses city and king and
    // becomes free, and JoinToTheKing can bring him back from there.
    guan.SetCity("天宫");
    EXPECT_EQ(guan.Status, GeneralInfo::kFree);
    EXPECT_EQ(guan.City(), "");
    EXPECT_EQ(guan.King(), "");
    EXPECT_FALSE(Lists(King("刘备").Generals, "关羽"));
    EXPECT_FALSE(Lists(City("成都").Generals, "关羽"));
    guan.JoinToTheKing("曹操");
    EXPECT_EQ(guan.Prisoner(), "");
    EXPECT_TRUE(Lists(King("曹操").Generals, "关羽"));
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, JoiningAKingSeatsHimInTheKingsCity)
{
    BuildStore();
    GeneralInfo& hermit = General("隐士");
    // A low loyalty makes it visible that joining lifts it to 80.
    hermit.SetLoyal(10);
    hermit.JoinToTheKing("曹操");
    EXPECT_EQ(hermit.Status, GeneralInfo::kOnMap);
    EXPECT_EQ(hermit.King(), "曹操");
    EXPECT_EQ(hermit.City(), "许昌");
    EXPECT_EQ(hermit.Loyal(), 80);
    EXPECT_EQ(City("许昌").Generals.back(), "隐士");
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, AKingOnTheMarchTakesAJoinerIntoHisArmies)
{
    BuildStore();
    GeneralInfo& cao = General("曹操");
    // With 曹操 in no city and 许昌 no longer his, there is no seat to offer, so the joiner goes into
    // the king's army and has no city. The army of 孙权 must stay as it was.
    cao.SetCity("");
    City("许昌").SetKing("");
    auto army = AddArmy("曹操", {"曹操"});
    auto other = AddArmy("孙权", {"孙权"});
    General("隐士").JoinToTheKing("曹操");
    EXPECT_EQ(army->Generals, Strings({"曹操", "隐士"}));
    EXPECT_EQ(other->Generals, Strings({"孙权"}));
    EXPECT_EQ(General("隐士").City(), "");
}

TEST_F(GeneralInfoMembershipTest, JoiningTheBanditsOrNobodyFreesHim)
{
    BuildStore();
    for (const std::string& target : {std::string(), std::string(kThief), std::string("董卓")}) {
        GeneralInfo& zhang = General("张飞");
        // Each pass leaves him free, so he is put back for the next one. The status comes first
        // because SetKing and SetPrisoner store nothing for a man off the map.
        zhang.Status = GeneralInfo::kOnMap;
        zhang.SetKing("刘备");
        zhang.SetPrisoner("曹操");
        zhang.JoinToTheKing(target);
        EXPECT_EQ(zhang.Status, GeneralInfo::kFree) << target;
        EXPECT_EQ(zhang.King(), "") << target;
        EXPECT_EQ(zhang.Prisoner(), "") << target;
        // Freed this way he stays where he was: the city remains in his field although its list
        // has dropped him.
        EXPECT_EQ(zhang.City(), "成都") << target;
        EXPECT_FALSE(Lists(King("刘备").Generals, "张飞")) << target;
        EXPECT_FALSE(Lists(City("成都").Generals, "张飞")) << target;
    }
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, ChangingToTheSameKingDoesNothing)
{
    BuildStore();
    General("关羽").ChangeTheKing("刘备");
    EXPECT_EQ(General("关羽").City(), "成都");
    // The unchanged order shows that he was not taken out and added again, which would have put
    // him behind 张飞.
    EXPECT_EQ(King("刘备").Generals, Strings({"刘备", "关羽", "张飞"}));
}

TEST_F(GeneralInfoMembershipTest, ChangingToNoKingOrTheBanditsExecutesHim)
{
    for (const std::string& target : {std::string(), std::string(kThief)}) {
        // The pass before has executed him, so the world is built anew for each target. With the
        // same targets JoinToTheKing only frees him and leaves him his city.
        RecordsWorld::Reset();
        BuildStore();
        GeneralInfo& guan = General("关羽");
        guan.ChangeTheKing(target);
        EXPECT_EQ(guan.Status, GeneralInfo::kExecuted) << target;
        EXPECT_EQ(guan.King(), "") << target;
        EXPECT_EQ(guan.Prisoner(), "") << target;
        EXPECT_EQ(guan.City(), "") << target;
        ExpectListsInStep();
    }
}

TEST_F(GeneralInfoMembershipTest, AGeneralChangingSidesMovesToTheNewKingsCity)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    guan.ChangeTheKing("曹操");
    EXPECT_EQ(guan.King(), "曹操");
    EXPECT_EQ(guan.City(), "许昌");
    EXPECT_EQ(City("成都").Generals, Strings({"刘备", "张飞"}));
    EXPECT_EQ(City("许昌").Generals.back(), "关羽");
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, TheLastGeneralLeavingACityLeavesItKinglessAndItsCaptivesFree)
{
    BuildStore();
    // He must enter while 建业 still belongs to 孙权, as that is what makes him a captive there.
    General("张辽").SetCity("建业");
    ASSERT_EQ(General("张辽").Prisoner(), "孙权");
    // SetCity alone does not cost the king his city: 周瑜 can enter it afterwards as one of its own.
    // Only his ChangeTheKing, with nobody else in the city's list, gives it up and frees the
    // captive.
    General("孙权").SetCity("");
    AddGeneral("周瑜").Status = GeneralInfo::kOnMap;
    General("周瑜").SetKing("孙权");
    General("周瑜").SetCity("建业");
    ASSERT_EQ(City("建业").Generals, Strings({"周瑜"}));
    General("周瑜").ChangeTheKing("曹操");
    EXPECT_EQ(City("建业").King(), "");
    EXPECT_FALSE(Lists(King("孙权").Citys, "建业"));
    EXPECT_EQ(General("张辽").Status, GeneralInfo::kFree);
    EXPECT_EQ(General("张辽").Prisoner(), "");
    EXPECT_EQ(General("周瑜").City(), "许昌");
}

TEST_F(GeneralInfoMembershipTest, AGovernorLeavingHandsTheCityToTheNextBest)
{
    BuildStore();
    City("许昌").Major = "张辽";
    // 张辽 governs and leaves, so the post must pass to someone still in the city, and 曹操 is the
    // only one left.
    General("张辽").ChangeTheKing("刘备");
    EXPECT_EQ(City("许昌").Major, "曹操");
    EXPECT_EQ(City("许昌").Generals, Strings({"曹操"}));
}

TEST_F(GeneralInfoMembershipTest, AMarchingGeneralLeavesHisArmyAndAnEmptiedArmyIsGone)
{
    BuildStore();
    std::vector<std::string> destroyed;
    RecordsWorld::DestroyArmyCtrl = [&destroyed](ArmyInfo& army) { destroyed.push_back(army.Major); };
    // Both leave the city first, so that they belong to the army alone.
    General("关羽").SetCity("");
    General("张飞").SetCity("");
    auto army = AddArmy("刘备", {"张飞", "关羽"});
    army->Major = "张飞";
    // The leader goes, but one man remains: the army lives on and 关羽 takes over as Major. When he
    // leaves too, the destroy hook still sees his name and the army is gone from the list.
    General("张飞").ChangeTheKing("曹操");
    EXPECT_EQ(army->Generals, Strings({"关羽"}));
    EXPECT_EQ(army->Major, "关羽");
    EXPECT_TRUE(destroyed.empty());
    General("关羽").ChangeTheKing("曹操");
    EXPECT_EQ(destroyed, Strings({"关羽"}));
    EXPECT_TRUE(Store().GetArmyList().empty());
}

TEST_F(GeneralInfoMembershipTest, ACaptiveInAnArmyLeavesItsPrisons)
{
    BuildStore();
    GeneralInfo& zhang = General("张辽");
    // He is carried along by the army: in no city, prisoner of 刘备, and named in Prisons. Changing
    // to his captor's side must clear all of that and seat him in 成都.
    zhang.SetCity("");
    zhang.SetPrisoner("刘备");
    auto army = AddArmy("刘备", {"关羽"});
    army->Prisons = {"张辽"};
    zhang.ChangeTheKing("刘备");
    EXPECT_TRUE(army->Prisons.empty());
    EXPECT_EQ(zhang.King(), "刘备");
    EXPECT_EQ(zhang.Prisoner(), "");
    EXPECT_EQ(zhang.City(), "成都");
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, AKingChangingSidesHandsHisFactionToHisFirstGeneral)
{
    BuildStore();
    std::vector<std::string> flags;
    RecordsWorld::SetCityFlag = [&flags](const std::string& city) { flags.push_back(city); };
    std::vector<std::string> armyFlags;
    RecordsWorld::SetArmyFlag = [&armyFlags](ArmyInfo& army) { armyFlags.push_back(army.King); };
    KingInfo& old = King("刘备");
    old.AddAlliance(5, "孙权", "曹操", "");
    old.Closeness["曹操"] = -300;
    // The store drops the old record during the change; holding it here lets the test see that it
    // was emptied and made inactive.
    std::shared_ptr<KingInfo> oldRecord = Store().Kings().Find("刘备");
    // Entering 成都 makes him a captive of 刘备, so the test can check that prisoners pass to the heir
    // as well.
    General("张辽").SetCity("成都");
    auto army = AddArmy("刘备", {"张飞"});
    auto gone = AddArmy("刘备", {"关羽"});
    // An army already marked Destroy is passed over: it keeps its old king, and its flag is not
    // redrawn.
    gone->State = ArmyControlEnums::State::Destroy;

    General("刘备").ChangeTheKing("曹操");

    EXPECT_EQ(Store().GetKingInfo("刘备"), nullptr);
    EXPECT_FALSE(oldRecord->Active);
    EXPECT_TRUE(oldRecord->Generals.empty());
    EXPECT_TRUE(oldRecord->Citys.empty());
    // 关羽 stands first behind the king in the built list, so he inherits, and the faction is now
    // found under his name.
    std::shared_ptr<KingInfo> heir = Store().GetKingInfo("关羽");
    ASSERT_NE(heir, nullptr);
    EXPECT_TRUE(heir->Active);
    EXPECT_EQ(heir->FlagNum, 3);
    EXPECT_EQ(heir->Select, 1);
    EXPECT_EQ(heir->Type, 2);
    EXPECT_EQ(heir->Index, 0);
    EXPECT_EQ(heir->Alliance, Strings({"孙权"}));
    EXPECT_EQ(heir->GetCloseness("曹操"), -300);
    EXPECT_TRUE(heir->Marry.empty());
    EXPECT_EQ(heir->Generals, Strings({"关羽", "张飞"}));
    EXPECT_EQ(heir->Citys, Strings({"成都"}));
    EXPECT_EQ(City("成都").King(), "关羽");
    EXPECT_EQ(flags, Strings({"成都"}));
    EXPECT_EQ(army->King, "关羽");
    EXPECT_EQ(gone->King, "刘备");
    EXPECT_EQ(armyFlags, Strings({"关羽"}));
    EXPECT_EQ(General("张辽").Prisoner(), "关羽");
    EXPECT_EQ(General("刘备").King(), "曹操");
    EXPECT_EQ(General("刘备").City(), "许昌");
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, AKingAloneInHisFactionDissolvesIt)
{
    BuildStore();
    std::vector<std::string> flags;
    RecordsWorld::SetCityFlag = [&flags](const std::string& city) { flags.push_back(city); };
    // 孙权 is the only one in his faction's list, so there is no heir: the faction vanishes and 建业
    // is left without a king, its flag redrawn once.
    General("孙权").ChangeTheKing("刘备");
    EXPECT_EQ(Store().GetKingInfo("孙权"), nullptr);
    EXPECT_EQ(City("建业").King(), "");
    EXPECT_EQ(flags, Strings({"建业"}));
    EXPECT_EQ(General("孙权").King(), "刘备");
    EXPECT_EQ(General("孙权").City(), "成都");
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, AFactionWithoutAnotherServingGeneralPassesToTheBandits)
{
    BuildStore();
    // As a captive he is no longer in his own faction's list, which is now empty. That changes the
    // outcome from the test above: 建业 goes to the bandits instead of being left kingless.
    General("孙权").SetPrisoner("曹操");
    ASSERT_TRUE(King("孙权").Generals.empty());
    General("孙权").ChangeTheKing("刘备");
    EXPECT_EQ(Store().GetKingInfo("孙权"), nullptr);
    EXPECT_EQ(City("建业").King(), kThief);
    EXPECT_EQ(King(kThief).Citys, Strings({"建业"}));
    ExpectListsInStep();
}

TEST_F(GeneralInfoMembershipTest, ChangingToAKingOutsideTheStoreStopsAfterLeaving)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    // He has already left 成都 when the change stops for want of a king 董卓, so he is still on the
    // map but in no city. JoinToTheKing with the same name frees him instead.
    guan.ChangeTheKing("董卓");
    EXPECT_EQ(guan.Status, GeneralInfo::kOnMap);
    EXPECT_EQ(guan.City(), "");
    EXPECT_FALSE(Lists(City("成都").Generals, "关羽"));
}

} // namespace
