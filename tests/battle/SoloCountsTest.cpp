/*
 * Plays whole duel sequences on one WarControl and compares the soldier and knight counts of four
 * generals before and after. The duelists' counts are zero while the duel mode is on, and turning
 * the mode off or tearing the battle down has to give them back. The table runs these steps in
 * different orders, because the counts must return to the right men and must not be replaced by
 * the duel's own zeros. Each case is a function run after a common reset of counts, halving and
 * mode.
 */
#include "battle/SoloFixture.h"

#include <functional>
#include <map>

namespace {

// A general's soldiers and knights after the battle are his own counts from before it, whenever and whether the
// scripts turn duel mode off.
class SoloCountsTest : public SoloTest
{
protected:
    SoloCountsTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        // No two generals have the same pair of counts, so counts handed back to the wrong man
        // show up.
        AddServing("甲", "我王", 7, 3);
        AddServing("乙", "敌王", 10, 4);
        AddServing("丙", "我王", 20, 6);
        AddServing("丁", "敌王", 30, 8);
    }

    using Counts = std::map<std::string, std::pair<int, int>>;
    Counts All()
    {
        Counts all;
        for (const char* name : {"甲", "乙", "丙", "丁"}) {
            // The class name is needed: the alias Counts above hides the fixture's method of that
            // name.
            all[name] = SoloTest::Counts(name);
        }
        return all;
    }
};

TEST_F(SoloCountsTest, EachGeneralGetsBackHisOwnCountsWhateverTheScriptsDoWithTheMode)
{
    WarControl& w = War();
    struct Case
    {
        const char* name;
        bool halved;
        std::function<void()> battle;
        Counts after;
    };
    const Counts start = {{"甲", {7, 3}}, {"乙", {10, 4}}, {"丙", {20, 6}}, {"丁", {30, 8}}};
    const Case cases[] = {
        {"turned off after the duel", false,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             w.UnInitialize();
             w.SetSolo(false);
         },
         start},
        {"never turned off", false,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             w.UnInitialize();
         },
         start},
        {"two event duels in a row, never turned off", false,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             w.UnInitialize();
             w.SetEventSolo("丙", "丁");
             // The second pair loses its men as soon as it is chosen, before Initialize.
             EXPECT_EQ(SoloTest::Counts("丙"), std::make_pair(0, 0));
             EXPECT_EQ(SoloTest::Counts("丁"), std::make_pair(0, 0));
             w.Initialize();
             w.UnInitialize();
         },
         start},
        {"turned off after the next pair was chosen", false,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             // The war now names another pair than the one that fought. SetSolo(false) must still
             // give the counts back to 甲 and 乙 and leave 丙 and 丁 as they are.
             w.SetGeneralName("丁", "丙", 0, 0, "");
             w.SetSolo(false);
         },
         start},
        {"turned on twice", false,
         [&] {
             w.SetEventSolo("甲", "乙");
             // The mode is already on and the counts are zero, so a second backup here would
             // overwrite the real numbers with zeros.
             w.SetSolo(true);
             // SetEventSolo puts its first name on the right: the left backup holds the 10
             // soldiers of 乙, the right one the 3 knights of 甲.
             EXPECT_EQ(w.m_leftSoliderBackup, 10);
             EXPECT_EQ(w.m_rightKnightBackup, 3);
             w.SetSolo(false);
         },
         start},
        // Halving: the odd soldier and knight of 甲 are lost to the rounding, as in any halved battle.
        {"halved, turned off before the tear-down", true,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             w.SetSolo(false);
             // The mode is off but the battle still stands, so 甲 has his halves: 7 / 2 = 3 and 3 /
             // 2 = 1. The tear-down brings them to 6 and 2, while the even 10 and 4 of 乙 come back
             // whole.
             EXPECT_EQ(SoloTest::Counts("甲"), std::make_pair(3, 1));
             w.UnInitialize();
         },
         {{"甲", {6, 2}}, {"乙", {10, 4}}, {"丙", {20, 6}}, {"丁", {30, 8}}}},
        {"halved, never turned off", true,
         [&] {
             w.SetEventSolo("甲", "乙");
             w.Initialize();
             w.UnInitialize();
         },
         {{"甲", {6, 2}}, {"乙", {10, 4}}, {"丙", {20, 6}}, {"丁", {30, 8}}}},
        {"a duel forced on a halved field", true,
         [&] {
             // Here Initialize runs before the mode comes on, the other way round from the cases
             // above, and the tear-down alone has to undo both the duel and the halving.
             w.SetGeneralName("乙", "甲", 0, 0, "");
             w.Initialize();
             w.SetSolo(true);
             EXPECT_EQ(SoloTest::Counts("甲"), std::make_pair(0, 0));
             w.UnInitialize();
         },
         {{"甲", {6, 2}}, {"乙", {10, 4}}, {"丙", {20, 6}}, {"丁", {30, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A halved case ends with 甲 at 6 and 2, so every case gets the starting counts anew.
        for (const auto& [name, counts] : start) {
            Store().Generals().Find(name)->SetSoldierCur(counts.first);
            Store().Generals().Find(name)->SetKnightCur(counts.second);
        }
        GamePublic::Instance().IsSoldierHalf = c.halved;
        w.SetSolo(false);
        c.battle();
        EXPECT_EQ(All(), c.after);
        EXPECT_FALSE(w.IsSolo());
    }
}

TEST_F(SoloCountsTest, TheDuelsGeneralsFightWithoutSoldiersWhileTheModeIsOn)
{
    War().SetEventSolo("甲", "乙");
    War().Initialize();
    EXPECT_TRUE(War().leftSoliders->empty());
    EXPECT_TRUE(War().rightSoliders->empty());
    // The general's own record is at zero, not just the field, which is why the counts have to be
    // kept elsewhere during the duel.
    EXPECT_EQ(SoloTest::Counts("甲"), std::make_pair(0, 0));
    EXPECT_EQ(SoloTest::Counts("乙"), std::make_pair(0, 0));
    War().UnInitialize();
}

} // namespace
