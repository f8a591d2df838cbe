/*
 * Checks that creating the soldiers of one side puts men on the field exactly as the separate
 * LayOut function computes them. A test empties the war's six shared lists, creates an army and
 * compares the lists with LayOut called for the same formation, side and counts. The layout is the
 * yardstick here: places, ids, state and list membership are tied to it, while the coordinates
 * themselves are not pinned. The lists belong to one shared war object, so they must be emptied
 * between armies, or the size checks would count the men of the army before.
 */
#include "battle/SolidersCreator.h"
#include "battle/SoldierFixture.h"

#include <algorithm>

namespace {

class SolidersCreatorTest : public SoldierTest
{
protected:
    SolidersCreatorTest()
    {
        // The field starts without soldiers: the generals' force is not set yet.
        ClearLists();
        // Cleared last, so that the error checks see just what the test body itself caused.
        log.Clear();
    }
    static void ClearLists()
    {
        // The braces copy the pointers, not the lists, so clear() empties the very lists the war
        // holds.
        for (const auto& list : {War().leftSoliders, War().rightSoliders, War().leftFrontSoliders,
                                 War().leftBackSoliders, War().rightFrontSoliders, War().rightBackSoliders}) {
            list->clear();
        }
    }
    static bool In(const WarControl::ManList& list, const WarControl::ManPtr& man)
    {
        // Compares pointers: it asks for this very man, not for one with equal values.
        return std::find(list.begin(), list.end(), man) != list.end();
    }
    // Each soldier of the side stands where the formation's layout puts him, rides as it says, and is in exactly
    // the list it names.
    static void ExpectStandsAsLaidOut(int side, const SolidersCreator::Layout& layout)
    {
        const auto& all = side == kLeft ? *War().leftSoliders : *War().rightSoliders;
        const auto& front = side == kLeft ? *War().leftFrontSoliders : *War().rightFrontSoliders;
        const auto& back = side == kLeft ? *War().leftBackSoliders : *War().rightBackSoliders;
        // An ASSERT, because the loop below indexes all[i] up to the layout's size. It leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(all.size(), layout.size());
        // Together with the check below that each man is in one of the two lists, this sum leaves
        // no room for a stray or doubled entry.
        EXPECT_EQ(front.size() + back.size(), layout.size());
        for (size_t i = 0; i < layout.size(); ++i) {
            SCOPED_TRACE(i);
            auto soldier = std::dynamic_pointer_cast<SoldierControl>(all[i]);
            ASSERT_NE(soldier, nullptr);
            EXPECT_EQ(soldier->LocalPosition(), engine::Vector3(layout[i].x, 0, layout[i].z));
            EXPECT_EQ(soldier->m_isCavalry, layout[i].isCavalry);
            // Ids count up in the order of the layout and carry the side in their sign: the third
            // man is -2 on the left and 2 on the right. The first is 0 on both sides, so an id
            // alone does not always tell the side.
            EXPECT_EQ(soldier->ID, side == kLeft ? -static_cast<int>(i) : static_cast<int>(i));
            EXPECT_EQ(soldier->GetStateName(), "StatesIdle");
            EXPECT_EQ(In(front, all[i]), layout[i].isFront);
            // Two unequal booleans mean exactly one of the lists has him, neither both nor none.
            EXPECT_NE(In(front, all[i]), In(back, all[i]));
        }
    }
};

TEST_F(SolidersCreatorTest, TheSoldiersStandInTheirFormationFacingTheEnemyEachInOneOfHisSidesTwoLists)
{
    struct Case
    {
        const char* battle;
        int side;
        int foot;
        int cavalry;
    };
    // The forces mix foot only, cavalry only and both, on either side, from a single man up to 55.
    const Case cases[] = {
        {"方", kLeft, 10, 0},  {"方", kRight, 4, 6}, {"圆", kLeft, 10, 0},   {"箭", kLeft, 10, 0}, {"雁", kLeft, 6, 4},
        {"玄", kRight, 20, 7}, {"鱼", kLeft, 9, 12}, {"钩", kRight, 30, 25}, {"冲", kRight, 1, 0}, {"", kLeft, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.battle) + " side " + std::to_string(c.side));
        ClearLists();
        SolidersCreator::Instance().SoldiersCreate(c.battle, c.side, "Foot", c.foot, c.cavalry);
        ExpectStandsAsLaidOut(c.side, SolidersCreator::LayOut(c.battle, c.side, c.foot, c.cavalry));
        const auto& all = c.side == kLeft ? *War().leftSoliders : *War().rightSoliders;
        for (const WarControl::ManPtr& man : all) {
            // A Left soldier faces positive x, a Right one negative x.
            EXPECT_EQ(std::dynamic_pointer_cast<SoldierControl>(man)->FacesPositiveX(), c.side == kLeft);
        }
        // The lists were emptied above, so a man found on the other side could only have been put
        // there by this call.
        EXPECT_TRUE((c.side == kLeft ? War().rightSoliders : War().leftSoliders)->empty());
    }
    // The log is not cleared between cases, so one check after the loop covers them all.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(SolidersCreatorTest, EachBuilderPlacesItsOwnFormation)
{
    using Builder = void (SolidersCreator::*)(int, const std::string&, int, int);
    // The builders take no formation name; the name beside each serves to ask LayOut for the
    // places expected of it.
    const std::pair<Builder, const char*> builders[] = {
        {&SolidersCreator::OnFormation1, "方"}, {&SolidersCreator::OnFormation2, "圆"},
        {&SolidersCreator::OnFormation3, "雁"}, {&SolidersCreator::OnFormation4, "玄"},
        {&SolidersCreator::OnFormation5, "鱼"}, {&SolidersCreator::OnFormation6, "钩"},
        {&SolidersCreator::OnFormation9, "锥"},
    };
    for (const auto& [builder, battle] : builders) {
        SCOPED_TRACE(battle);
        ClearLists();
        (SolidersCreator::Instance().*builder)(kRight, "Horse", 13, 8);
        ExpectStandsAsLaidOut(kRight, SolidersCreator::LayOut(battle, kRight, 13, 8));
    }
}

TEST_F(SolidersCreatorTest, NoMenOrAForceTheTableLacksPlaceNobodyAndTheForceIsNamedOnce)
{
    // One man is already on the field, in the main list alone. A size that stays 1 shows both that
    // nobody was added and that the creator did not empty the list.
    War().AddSolider(kLeft, Soldier("Foot", kLeft, -300, 0, false, false));
    SolidersCreator::Instance().SoldiersCreate("方", kLeft, "Foot", 0, 0);
    EXPECT_EQ(War().leftSoliders->size(), 1u);
    EXPECT_TRUE(War().leftFrontSoliders->empty());
    EXPECT_TRUE(War().leftBackSoliders->empty());
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());

    // 40 foot and 10 cavalry make the 50 of the message, and side 1 is kLeft. Comparing the whole
    // log with one entry shows that the error comes once for the force, not once per man.
    SolidersCreator::Instance().SoldiersCreate("方", kLeft, "Ghosts", 40, 10);
    EXPECT_EQ(War().leftSoliders->size(), 1u);
    EXPECT_TRUE(War().leftFrontSoliders->empty());
    EXPECT_TRUE(War().leftBackSoliders->empty());
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{
                  "SolidersCreator: no force \"Ghosts\" in the force table, so none of the 50 soldiers of side 1 is "
                  "placed"});
}

TEST_F(SolidersCreatorTest, ManyArmiesOfEveryFormationHaveEveryManInExactlyOneList)
{
    for (const char* battle : {"方", "圆", "雁", "玄", "鱼", "钩", "箭"}) {
        for (int men : {2, 7, 31, 55, 100}) {
            // The division rounds down: 31 men give 10 cavalry and 21 foot, while 2 men give no
            // cavalry, so their all-foot army is built twice.
            for (int cavalry : {0, men / 3, men}) {
                SCOPED_TRACE(std::string(battle) + " " + std::to_string(men) + " " + std::to_string(cavalry));
                ClearLists();
                SolidersCreator::Instance().SoldiersCreate(battle, kLeft, "Horse", men - cavalry, cavalry);
                ExpectStandsAsLaidOut(kLeft, SolidersCreator::LayOut(battle, kLeft, men - cavalry, cavalry));
                // If LayOut itself dropped a man, the comparison above would still hold; this
                // check ties the number to the men asked for.
                EXPECT_EQ(static_cast<int>(War().leftSoliders->size()), men);
            }
        }
    }
}

} // namespace
