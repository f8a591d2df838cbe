/*
 * Checks the orders given to a side and their outcome: the charge, the general's advance, the
 * retreat, the aides' group skills, a general's blow and the end of the duel. Lua stubs replace
 * the dialogue and the end words and record what they are asked to show, and the tests read these
 * records back as text. Most tests build a field with Field, place the generals and give one
 * order, then check states, flags, camera, sounds and pause together.
 */
#include "battle/GeneralFixture.h"
#include "battle/TestMan.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/TimerManager.h"

namespace {

// Each record joins its arguments into one string, such as "左将|全军突击！|1" for a word and "1:1" for
// an end. ShowEndWord also starts a one-second timer, so a test can tell whether the end of the
// battle drops it.
const char* const kWordScripts = R"(
Words = {}
DialogueControl = {}
function DialogueControl.ShowWarSingleWord(name, word, side) Words[#Words + 1] = name .. "|" .. word .. "|" .. side end
function WordsText() return table.concat(Words, ",") end
Ends = {}
WarState = {}
function WarState.ShowEndWord(side, kind)
    Ends[#Ends + 1] = side .. ":" .. kind
    import("TimerManager")
    TimerManager.Instance:WaitForSecondsLua(1, function() Ends[#Ends + 1] = "timer" end)
end
function EndsText() return table.concat(Ends, ",") end
)";

class WarControlOrdersTest : public GeneralTest
{
protected:
    WarControlOrdersTest() { Run(kWordScripts); }

    // Gives the first result of a Lua function as text, and an empty text when the call yields
    // nothing.
    std::string Text(const std::string& function)
    {
        auto results = LuaFunctionHelper::CallFunction(function);
        return results && !results->empty() ? results->front().ToText() : std::string();
    }

    // Needs a field, because the man is put under the scene's man root. He stays idle until an
    // order changes his state.
    std::shared_ptr<TestMan> Soldier(int side, float x)
    {
        auto man = TestMan::Make(side, {x, 0, 0}, War().m_warScene->m_manRoot.Get());
        (side == 1 ? War().leftSoliders : War().rightSoliders)->push_back(man);
        return man;
    }
};

TEST_F(WarControlOrdersTest, TheChargeWhileFightingRunsTheSoldiersAsksForTheWordAndPauses)
{
    Field();
    PlaceAt(Left(), -200);
    auto running = Soldier(1, -300);
    auto fleeing = Soldier(1, -310);
    // A man already fleeing must not be turned round by the charge.
    fleeing->isEscape = true;
    War().SetArmyAssault(1);
    EXPECT_EQ(War().m_AssaultSide, 1);
    EXPECT_EQ(running->GetStateName(), "StatesRun");
    EXPECT_EQ(fleeing->GetStateName(), "StatesIdle");
    EXPECT_TRUE(Left().armyAssaultFlag);
    EXPECT_EQ(Text("WordsText"), "左将|全军突击！|1");
    // The battle waits while the word is shown.
    EXPECT_TRUE(War().IsPause());
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition().x, -200);
    EXPECT_EQ(SoundController::Instance().Sounds().count("RUSH01"), 1u);
}

TEST_F(WarControlOrdersTest, TheChargeDuringACastOrTheMenuOnlyMovesTheCameraAndNotesTheSide)
{
    for (const char* battle : {"WarStatesMagic", "WarStatesMenu"}) {
        // Each round builds its own field and takes it down at the end, so no state or soldier
        // passes to the next.
        Field();
        PlaceAt(Right(), 250);
        auto soldier = Soldier(2, 300);
        War().m_statesManager->ChangeState(battle);
        // Unpaused here, so the check below shows that this charge does not pause the battle.
        War().SetIsPause(false);
        War().SetArmyAssault(2);
        EXPECT_EQ(War().m_AssaultSide, 2) << battle;
        EXPECT_EQ(camera->GetTransform()->GetLocalPosition().x, 250) << battle;
        EXPECT_EQ(soldier->GetStateName(), "StatesIdle") << battle;
        EXPECT_FALSE(Right().armyAssaultFlag) << battle;
        EXPECT_EQ(Text("WordsText"), "") << battle;
        EXPECT_FALSE(War().IsPause()) << battle;
        War().UnInitialize();
    }
}

TEST_F(WarControlOrdersTest, AChargeWithoutItsWordResumesAtOnce)
{
    // Without the script nothing would ever end the pause, so the charge has to go on without it;
    // a script that raises an error is handled alike.
    Run("DialogueControl.ShowWarSingleWord = nil");
    Field();
    War().SetArmyAssault(2);
    EXPECT_TRUE(Right().armyAssaultFlag);
    EXPECT_FALSE(War().IsPause());
    EXPECT_TRUE(log.Contains("WarControl SetArmyAssault: the charge word did not show, so the battle resumes at once"));

    Run("function DialogueControl.ShowWarSingleWord() error('broken') end");
    War().SetArmyAssault(1);
    EXPECT_FALSE(War().IsPause());
}

TEST_F(WarControlOrdersTest, TheGeneralsAdvanceAndTheRightOneStopsFleeingAndBeingCalledBack)
{
    Field();
    Right().isEscape = true;
    Right().m_isRunBack = true;
    War().SetGeneralAssault(2);
    EXPECT_FALSE(Right().isEscape);
    EXPECT_FALSE(Right().m_isRunBack);
    EXPECT_TRUE(Right().isRunning);
    EXPECT_EQ(Right().GetStateName(), "StatesRun");
    // The Right general faces his own way forward again. In the retreat below he takes SCALE_LEFT,
    // turned away from the enemy.
    EXPECT_EQ(Right().GetEntityObject()->GetTransform()->GetLocalScale(), WarControl::SCALE_RIGHT());
    War().SetGeneralAssault(1);
    EXPECT_EQ(Left().GetStateName(), "StatesRun");
    EXPECT_EQ(Left().GetEntityObject()->GetTransform()->GetLocalScale(), WarControl::SCALE_LEFT());
}

TEST_F(WarControlOrdersTest, TheArmysRetreatTakesTheCalledBackGeneralOffTheFieldWithHisSoldiers)
{
    Field();
    auto soldier = Soldier(2, 300);
    // He is being called back and already escaping when the order comes; the army's retreat must
    // end the first and keep the second.
    Right().m_isRunBack = true;
    Right().SetEscape();
    War().SetArmyEscape(2);
    EXPECT_FALSE(Right().m_isRunBack);
    EXPECT_TRUE(Right().isEscape);
    EXPECT_EQ(Right().GetStateName(), "StatesEscape");
    EXPECT_EQ(Right().GetEntityObject()->GetTransform()->GetLocalScale(), WarControl::SCALE_LEFT());
    EXPECT_EQ(soldier->GetStateName(), "StatesEscape");
}

TEST_F(WarControlOrdersTest, TheAideGroupSkillsAreTheMatchingRowsNonZeroIdsAtMostFive)
{
    LuaDataManager::AideGroup = std::make_shared<XMLDataAideGroup::Dictionary>();
    auto row = [](int id, const std::string& major, const std::string& aide, std::vector<int> skills) {
        auto r = std::make_shared<XMLDataAideGroup>();
        r->ID = id;
        r->Major = major;
        r->Aide = aide;
        r->Skill = std::move(skills);
        LuaDataManager::AideGroup->emplace(id, r);
    };
    row(1, "右将", "右副", {501, 0, 502});
    row(2, "左将", "右副", {509});
    row(3, "右将", "右副", {503, 504, 501, 505});
    Field(1, 1, "", "右副");
    // Row 1 gives 501 and 502 without its 0, and row 2 is passed over for its other major. Row 3
    // adds 503, 504 and 501, which makes five, so 505 is left out. The repeated 501 is kept.
    EXPECT_EQ(War().GetAideGroupSkill(2), (std::vector<int>{501, 502, 503, 504, 501}));
    // Row 2 names the Left general, but he has no aide on this field, and a side must match both
    // names.
    EXPECT_TRUE(War().GetAideGroupSkill(1).empty());
    EXPECT_TRUE(War().GetAideGroupSkill(3).empty());
    // A fallen aide's name stays, and with it his group's skills.
    General(War().m_aideRight).OnDamage(500, 2, false);
    EXPECT_EQ(War().GetAideGroupSkill(2).size(), 5u);
}

TEST_F(WarControlOrdersTest, AGeneralsBlowDamagesTheReachedStretchWhenAnEnemyStandsInIt)
{
    Field(1, 1, "左副", "");
    PlaceAt(Left(), -300);
    // Two columns beyond the general, so both stand in one row.
    PlaceAt(General(War().m_aideLeft), -300 + 2 * WarControl::LOCATION_STEP_X);
    // The blow looks for men in the grid, which holds the new places only after a frame; the cell
    // is read afterwards for the same reason.
    War().Update();
    const int x = Left().locationX;
    const int y = Left().locationY;
    // The Right general strikes toward negative x from 3 cells beyond: both are reached, each taking his blow.
    BattleDraw::Queue({0, 0});
    // From x + 3 the general is 3 cells away and his aide 1, both within the reach of 4. Each
    // loses 7 and is left with 93.
    EXPECT_TRUE(War().OnGenenralHitChecking(2, 7, 1, 4, x + 3, y));
    EXPECT_EQ(left->CurHP(), 93);
    EXPECT_EQ(leftAide->CurHP(), 93);
    // Toward positive x from the same cell nobody stands.
    EXPECT_FALSE(War().OnGenenralHitChecking(2, 7, 2, 4, x + 3, y));
    // The next row is empty: a blow does not reach sideways.
    EXPECT_FALSE(War().OnGenenralHitChecking(2, 7, 1, 4, x + 3, y + 1));
    // The two misses cost nobody anything.
    EXPECT_EQ(left->CurHP(), 93);
}

TEST_F(WarControlOrdersTest, ALeftRetreatIsAWinByEscapeWithTheCameraAtHimAndEveryTimerDropped)
{
    Field();
    PlaceAt(Left(), -1090);
    // The side passed is the one that loses, so a Left loss counts as a Win, and true marks a loss
    // by retreat.
    War().OnWarResult(1, true);
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Win);
    EXPECT_TRUE(War().IsEscape);
    EXPECT_FALSE(left->IsActive);
    EXPECT_TRUE(right->IsActive);
    EXPECT_EQ(Text("EndsText"), "1:1");
    // The general at x -1090 is out of the camera's range, so it stops at -1000, 30 units in front
    // of him in z.
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), engine::Vector3(-1000, 0, -30));
    EXPECT_EQ(War().state(), "WarStatesEnd");
    EXPECT_TRUE(War().IsPause());
    EXPECT_EQ(SoundController::Instance().Sounds().count("VICTORY"), 1u);
    // The stub's timer asks for one second, and 120 frames of 1/60 s make two.
    app.RunFrames(120);
    // The timer made by the end word was dropped with the rest.
    EXPECT_EQ(Text("EndsText"), "1:1");
}

TEST_F(WarControlOrdersTest, ARightFallIsALossByFightingWithTheCameraLeftWhereItWas)
{
    Field();
    // A place away from both the start and the generals, so any move of the camera would show.
    War().SetCameraPosition({40, 0, -30});
    War().OnWarResult(2, false);
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Lose);
    EXPECT_FALSE(War().IsEscape);
    EXPECT_FALSE(right->IsActive);
    // Kind 2 stands for a loss in the fight, where the retreat above gave kind 1.
    EXPECT_EQ(Text("EndsText"), "2:2");
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), engine::Vector3(40, 0, -30));
    EXPECT_EQ(SoundController::Instance().Sounds().count("DEATH3"), 1u);
    // Any side but the Left one counts as the Right one's loss.
    War().OnWarResult(0, false);
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Lose);
}

TEST_F(WarControlOrdersTest, AMainGeneralsFallSlowsTheDuelAndIdlesTheOthers)
{
    Field(1, 1, "左副", "右副");
    Left().ChangeState("StatesRun");
    General(War().m_aideLeft).ChangeState("StatesRun");
    // The Right aide has already fallen, and idling the others must not bring him back.
    General(War().m_aideRight).ChangeState("StatesDie");
    War().OnGeneralDead(2);
    EXPECT_EQ(War().state(), "WarStatesDead");
    EXPECT_EQ(Left().GetStateName(), "StatesIdle");
    EXPECT_EQ(General(War().m_aideLeft).GetStateName(), "StatesIdle");
    // The running flag is cleared along with the state.
    EXPECT_FALSE(General(War().m_aideLeft).isRunning);
    EXPECT_EQ(General(War().m_aideRight).GetStateName(), "StatesDie");
}

} // namespace
