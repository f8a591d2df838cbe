/*
 * Puts men into the battle's grid of cells around a general and checks how CheckLocationState
 * reacts to them. Field() builds the duel, the grid is then emptied, Beside() enters single men,
 * and draws are queued before the check that may use them. One call of CheckLocationState on the
 * general then decides between stopping, attacking and doing nothing, which the tests read from
 * isStopped, isFighting, isHitFront and his state name.
 */
#include "battle/GeneralFixture.h"
#include "battle/TestMan.h"

namespace {

// A general who counts his changes into the attack.
class CountingGeneral : public GeneralControl
{
public:
    using GeneralControl::GeneralControl;
    // Counts requests by name before passing them on, so a second request for a state he is
    // already in counts too.
    void ChangeState(const std::string& stateName) override
    {
        attacks += stateName == "StatesAttack";
        GeneralControl::ChangeState(stateName);
    }
    int attacks = 0;
};

class GeneralLocationTest : public GeneralTest
{
protected:
    // A man of a side standing in the cell `dx` columns from the general's, on his row.
    std::shared_ptr<TestMan> Beside(GeneralControl& general, int side, int dx)
    {
        // The man's x is worked out backwards from the column he should stand in. The extra 1 puts
        // him just inside the cell instead of on its border, where rounding could give the
        // neighbouring column.
        const float x = static_cast<float>(general.locationX + dx) * WarControl::LOCATION_STEP_X -
                        WarControl::MAN_POS_MAX_X + 1;
        auto man = TestMan::Make(side, {x, 0, 0}, War().m_warScene->m_manRoot.Get());
        man->CheckLocationState();
        // Entered under the cell the man computed from his own position, so his locationX and the
        // grid agree.
        War().SetLocationFlag(man->locationX, man->locationY, man);
        return man;
    }

};

TEST_F(GeneralLocationTest, AFriendDirectlyAheadStopsHimAndAnEnemyWithinFourCellsOfHisRowIsAttacked)
{
    Field();
    PlaceAt(Left(), -300);
    PlaceAt(Right(), 300);
    War().Update();
    // Empties every cell, so the men entered from here on decide the result. It follows the
    // battle's update because that could write to the grid again.
    std::fill(War().locationFlag.begin(), War().locationFlag.end(), std::weak_ptr<HumanEntity>());

    auto friendAhead = Beside(Left(), 1, 1);
    BattleDraw::Queue({51});
    Left().CheckLocationState();
    EXPECT_TRUE(Left().isStopped);
    EXPECT_FALSE(Left().isFighting);
    EXPECT_EQ(Left().GetStateName(), "StatesIdle");

    // An enemy farther out on the row is still reached past the friend.
    auto enemy = Beside(Left(), 2, 4);
    BattleDraw::Queue({51});
    Left().CheckLocationState();
    EXPECT_TRUE(Left().isFighting);
    EXPECT_TRUE(Left().isHitFront);
    EXPECT_EQ(Left().GetStateName(), "StatesAttack");

    // Five cells out is beyond his reach; another row is not his.
    std::fill(War().locationFlag.begin(), War().locationFlag.end(), std::weak_ptr<HumanEntity>());
    Beside(Right(), 1, -5);
    Right().ChangeState("StatesIdle");
    BattleDraw::Queue({50});
    Right().CheckLocationState();
    EXPECT_FALSE(Right().isFighting);
    EXPECT_EQ(Right().GetStateName(), "StatesIdle");
}

TEST_F(GeneralLocationTest, TwoEnemiesBehindMakeHimEnterTheAttackTwiceInThatFrame)
{
    Field();
    PlaceAt(Right(), 300);
    std::fill(War().locationFlag.begin(), War().locationFlag.end(), std::weak_ptr<HumanEntity>());
    // The Right general faces falling columns, so +2 and +3 are behind him; that is why isHitFront
    // is expected to stay false.
    auto first = Beside(Right(), 1, 2);
    auto second = Beside(Right(), 1, 3);
    // A friend behind him is ignored.
    auto behind = Beside(Right(), 2, 1);
    auto counting = std::make_shared<CountingGeneral>("右将", 2, engine::Vector3(300, 0, 0));
    counting->CheckLocationState();
    War().rightGeneral = counting;
    BattleDraw::Queue({51});
    counting->CheckLocationState();
    // The counter is never reset, so the 2 covers both checks of this general, including the first
    // one made before he joined the battle.
    EXPECT_EQ(counting->attacks, 2);
    EXPECT_TRUE(counting->isFighting);
    EXPECT_FALSE(counting->isHitFront);
}

TEST_F(GeneralLocationTest, NothingIsCheckedWhileHeFightsOrTheDuelEnds)
{
    Field();
    PlaceAt(Left(), -300);
    std::fill(War().locationFlag.begin(), War().locationFlag.end(), std::weak_ptr<HumanEntity>());
    Beside(Left(), 2, 1);
    // Two conditions are tried apart: here the battle's state has changed while the general is
    // free, and below the battle runs again while he is in StatesHit.
    War().m_statesManager->ChangeState("WarStatesDead");
    Left().CheckLocationState();
    EXPECT_FALSE(Left().isFighting);
    War().m_statesManager->ChangeState("WarStatesRunning");
    Left().ChangeState("StatesHit");
    Left().CheckLocationState();
    EXPECT_EQ(Left().GetStateName(), "StatesHit");
    EXPECT_EQ(BattleDraw::Pending(), 0u);
}

} // namespace
