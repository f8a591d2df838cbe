/*
 * Plays one seeded duel between two unequal generals with ten foot soldiers a side, then checks
 * that the ending agrees with itself. The constructor prepares the Lua words, rebuilds the shared
 * WarControl around the changed generals, gives both generals attack clips, places the soldiers
 * and enters the running sub-state. The test then steps the application, WarControl and
 * BattleFightingControl_CS in that order until WarStatesEnd. It accepts a death or a flight, since
 * WarResult and IsEscape select what the other checks expect.
 */
#include "battle/GeneralControl.h"
#include "battle/SoldierFixture.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/TimerManager.h"

namespace {

// The words the duel asks for: the charge's word resumes the battle a moment later, the end words are recorded.
const char* const kScripts = R"(
Ends = {}
DialogueControl = {}
function DialogueControl.ShowWarSingleWord()
    import("TimerManager")
    TimerManager.Instance:WaitForSecondsLua(0.1, function()
        import("WarControl")
        WarControl.Instance.IsPause = false
    end)
end
WarState = {}
function WarState.ShowEndWord(side, kind) Ends[#Ends + 1] = side .. ":" .. kind end
function EndsText() return table.concat(Ends, ",") end
)";

class WholeDuelTest : public SoldierTest
{
protected:
    WholeDuelTest()
    {
        // The Lua tables must exist before the battle can ask for a word: ShowWarSingleWord is
        // what lifts the pause, and ShowEndWord fills the list that EndsText joins.
        Run(kScripts);
        // WarControl is taken down here and initialised again below, so that the new strengths,
        // troop counts and names are in place when it starts.
        War().UnInitialize();
        left->Strength = 60;
        left->Intellect = 50;
        right->Strength = 90;
        right->Intellect = 80;
        for (const auto& g : {left, right}) {
            g->SetSoldierCur(10);
            g->SetKnightCur(0);
            g->UseForce = "Foot";
        }
        // Seeding before anything is initialised makes the random draws of setup and battle repeat
        // from run to run.
        engine::Random::InitState(7);
        War().SetGeneralName("左将", "右将", 1, 1, "");
        WiseControl::Instance().Initialize();
        War().Initialize();
        for (const auto& g : {left, right}) {
            g->SetCurHP(100);
        }
        // Bodies whose attacks carry the blow's mark.
        auto body = std::make_shared<DataThingsGeneral>();
        body->Directory = "Test";
        for (std::string* clip : {&body->Wait, &body->Walk, &body->Defense, &body->Pain, &body->Death}) {
            *clip = "f0,f1,f2,f3";
        }
        for (std::string* clip : {&body->Attack, &body->Attack2, &body->Attack3, &body->Attack5, &body->Attack6,
                                  &body->Attack7, &body->Attack8, &body->Spell2}) {
            *clip = "f0,f1,@%blow,f2,f3";
        }
        // Both generals share one data object. The cast is to a reference, so a man who is not a
        // GeneralControl throws std::bad_cast instead of being passed over.
        for (const WarControl::ManPtr* man : {&War().leftGeneral, &War().rightGeneral}) {
            dynamic_cast<GeneralControl&>(**man).m_animGeneralData = body;
        }
        // Ten foot soldiers a side in two ranks of five, in front of their general.
        for (int side : {kLeft, kRight}) {
            const float sign = side == kLeft ? -1.0f : 1.0f;
            for (int i = 0; i < 10; ++i) {
                // Integer division picks the rank and the remainder the place in it: for i = 7 on
                // the left, x is -(200 + 1 * 40) = -240 and the offset across is (2 - 2) * 24 = 0.
                Soldier("Foot", side, sign * (200 + static_cast<float>(i / 5) * 40), static_cast<float>(i % 5 - 2) * 24)
                    ->SetRun();
            }
        }
        BattleFightingControl_CS::Instance().Initialize();
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
    }

    std::string EndsText()
    {
        // A null or empty result becomes empty text, so a failed call shows up as a mismatch in
        // the comparison and not as a crash.
        auto results = LuaFunctionHelper::CallFunction("EndsText");
        return results && !results->empty() ? results->front().ToText() : std::string();
    }
};

TEST_F(WholeDuelTest, ASeededDuelRunsToItsEndWithAConsistentResultAndNothingLeftPending)
{
    std::vector<std::string> subStates;
    const int startLeft = left->SoldierCur();
    const int startRight = right->SoldierCur();
    // The limit of 36000 frames keeps a duel that never ends from hanging the run; the assertion
    // after the loop then reports the state it stuck in.
    for (int frame = 0; frame < 600 * 60 && War().state() != "WarStatesEnd"; ++frame) {
        app.RunFrame();
        War().Update();
        BattleFightingControl_CS::Instance().Update();
        // A sub-state is stored when it differs from the last one stored, so a long stay gives one
        // entry and the list can be compared as a path.
        if (subStates.empty() || subStates.back() != War().state()) {
            subStates.push_back(War().state());
        }
    }
    ASSERT_EQ(War().state(), "WarStatesEnd");
    const std::vector<std::string> fought{"WarStatesRunning", "WarStatesDead", "WarStatesEnd"};
    const std::vector<std::string> fled{"WarStatesRunning", "WarStatesEnd"};
    EXPECT_EQ(subStates, War().IsEscape ? fled : fought);

    // WarResult is read from the right side: Win means that the left general lost. A left general
    // who dies gives the end word "1:2", a right one who flees "2:1"; a second end word would add
    // a comma and fail.
    const bool leftLost = War().WarResult == WarControl::WarResultEnum::Win;
    ASSERT_NE(War().WarResult, WarControl::WarResultEnum::None);
    EXPECT_EQ(EndsText(), std::to_string(leftLost ? 1 : 2) + ":" + (War().IsEscape ? "1" : "2"));
    EXPECT_FALSE((leftLost ? left : right)->IsActive);
    EXPECT_TRUE((leftLost ? right : left)->IsActive);

    // Every soldier who left his list fell or fled and was counted off his general's record.
    EXPECT_EQ(left->SoldierCur(), startLeft - (10 - static_cast<int>(War().leftSoliders->size())));
    // With three of the ten still listed, for example, the record must have dropped by seven.
    EXPECT_EQ(right->SoldierCur(), startRight - (10 - static_cast<int>(War().rightSoliders->size())));
    for (const auto& list : {War().leftSoliders, War().rightSoliders}) {
        for (const WarControl::ManPtr& man : *list) {
            EXPECT_NE(man->GetStateName(), "StatesDie");
        }
    }
    EXPECT_TRUE(TimerManager::Instance()->Timers().empty());
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

} // namespace
