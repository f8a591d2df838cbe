/*
 * Covers what follows a duel: the return to the earlier state with a follow-up event, the reward
 * or penalty of the internal affairs duel, and the points an ad reward restores. The first three
 * tests fight no battle; they set the result and the duel's data by hand and call the ending
 * method directly. Game states and world hooks write into one list of notes, so its order shows
 * whether the state was entered before the map was paused and the popup shown. The last test
 * builds a real battle and moves it through its states.
 */
#include "battle/GeneralControl.h"
#include "battle/SoloFixture.h"
#include "data/SheetTestSupport.h"
#include "data/XMLReadItem.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsManager.h"
#include "events/HistoricalEventsWorld.h"

#include <functional>

namespace {

using HED = HistoricalEventsDefine;
using WR = WarControl::WarResultEnum;

// A game state that notes what it finds when it is entered.
class NotingState : public IState
{
public:
    NotingState(std::string name, std::function<std::string()> note, std::vector<std::string>& notes)
        : m_name(std::move(name)), m_note(std::move(note)), m_notes(notes)
    {}
    std::string Name() const override { return m_name; }
    // The note is a function called at the moment of entry, so it catches a flag that is up while
    // the state is entered and down again once the ending returns.
    void OnEnter() override { m_notes.push_back("enter " + m_name + " " + m_note()); }
    void OnExit() override {}
    void Update() override {}
    bool IfCanChangeToState(IState*) override { return true; }

private:
    std::string m_name;
    std::function<std::string()> m_note;
    // Held by reference, so the vector has to outlive the state.
    std::vector<std::string>& m_notes;
};

class SoloEndTest : public SoloTest
{
protected:
    SoloEndTest()
    {
        HistoricalEventsManager::Reset();
        for (const char* name : {"胜后", "败后"}) {
            auto event = std::make_shared<HED::Data>();
            event->Name = name;
            event->IsHappen = true;
            Events().m_listEvent.push_back(event);
        }
        HistoricalEventsWorld::CurrentStateName = [] { return std::string("WorldMapState"); };
        HistoricalEventsWorld::IsWorldMapPaused = [this] { return paused; };
        HistoricalEventsWorld::SetWorldMapPause = [this](bool pause) {
            // The flag set here is the one IsWorldMapPaused reads, so the code under test sees the
            // effect of its own pause.
            paused = pause;
            notes.push_back(pause ? "pause" : "resume");
        };
        HistoricalEventsWorld::ShowPopup = [this](std::vector<std::shared_ptr<HED::Data>>& queue) {
            for (const auto& event : queue) {
                notes.push_back("popup " + event->Name.value_or(""));
            }
            // The queue is the caller's own; emptying it keeps an event from being noted again by
            // a later popup.
            queue.clear();
            return true;
        };
        States().AddState(std::make_shared<NotingState>(
            "LastState", [] { return std::to_string(Events().IsComebackFromSoloMode()); }, notes));
        // Removed first, so that the noting state is the one found under this name.
        States().RemoveState("InternalAffairsState");
        States().AddState(std::make_shared<NotingState>(
            "InternalAffairsState", [] { return std::to_string(GamePublic::Instance().IsInternalAffairsSolo()); },
            notes));
    }
    ~SoloEndTest() override
    {
        HistoricalEventsManager::Reset();
        // The hooks capture this and would point to a dead fixture if they stayed behind.
        HistoricalEventsWorld::Reset();
        // The item table is static and would otherwise be seen by the tests that run next.
        LuaDataManager::Item.reset();
    }

    static HistoricalEventsManager& Events() { return HistoricalEventsManager::Instance(); }

    // Seeds the engine's numbers so that the next draw from [lo, hi) is `wanted`.
    static void SeedForDraw(int lo, int hi, int wanted)
    {
        // Tries seeds from 1 upwards on a generator of its own and gives the shared one the first
        // seed that yields the wanted number. This holds only if the code under test makes this
        // draw first and with the same bounds; a draw in between would shift the result. The
        // wanted number must lie in [lo, hi), or the loop never ends.
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomGenerator probe(seed);
            if (probe.Range(lo, hi) == wanted) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }

    bool paused = false;
    std::vector<std::string> notes;
};

TEST_F(SoloEndTest, AnEventDuelGoesBackToItsStateThenShowsTheFollowUpOfItsOutcome)
{
    struct Case
    {
        WR result;
        HED::NameData success;
        HED::NameData fail;
        std::vector<std::string> notes;
    };
    // The 1 is the comeback flag as read on entering the state.
    const std::vector<std::string> back = {"enter LastState 1"};
    const std::vector<std::string> shown = {"enter LastState 1", "pause", "popup 胜后"};
    const std::vector<std::string> shownFail = {"enter LastState 1", "pause", "popup 败后"};
    // A win looks at the first pair and a loss at the second. The event is shown when the number
    // is 1 and the text names a known event; with 2 or 0, with no name or with an unknown one, the
    // duel just goes back. In these cases the other pair is a valid one, so mixing up the two
    // would bring up a popup.
    const Case cases[] = {
        {WR::Win, {1, "胜后"}, {1, "败后"}, shown},
        {WR::Lose, {1, "胜后"}, {1, "败后"}, shownFail},
        {WR::Win, {2, "胜后"}, {1, "败后"}, back},
        {WR::Lose, {1, "胜后"}, {0, "败后"}, back},
        {WR::Win, {1, ""}, {1, "败后"}, back},
        {WR::Lose, {1, "胜后"}, {1, std::nullopt}, back},
        {WR::Win, {1, "无此事"}, {1, "败后"}, back},
        {WR::Lose, {1, "胜后"}, {1, "无此事"}, back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.result)) + " " + c.success.Text() + " " + c.fail.Text());
        notes.clear();
        // A case that shows an event leaves the map paused. Without this line the next one would
        // miss its "pause" note.
        paused = false;
        auto solo = std::make_shared<HED::SoloData>();
        solo->Success = c.success;
        solo->Fail = c.fail;
        Events().m_soloData = solo;
        Events().m_lastState = "LastState";
        Events().SetIsSoloMode(true);
        War().WarResult = c.result;
        War().EndEventSolo();
        EXPECT_EQ(notes, c.notes);
        EXPECT_FALSE(Events().IsSoloMode());
        // The flag was up when the state was entered, so the ending has to lower it after the
        // change of state, not before.
        EXPECT_FALSE(Events().IsComebackFromSoloMode());
        EXPECT_EQ(States().CurrentState()->Name(), "LastState");
    }
}

TEST_F(SoloEndTest, TheFollowUpLeavesAPausedMapPaused)
{
    auto solo = std::make_shared<HED::SoloData>();
    solo->Success = {1, "胜后"};
    Events().m_soloData = solo;
    Events().m_lastState = "LastState";
    paused = true;
    War().WarResult = WR::Win;
    War().EndEventSolo();
    // No "pause" note stands between the two: the ending asks whether the map is paused before
    // pausing it. There is no "resume" either.
    EXPECT_EQ(notes, (std::vector<std::string>{"enter LastState 1", "popup 胜后"}));
}

TEST_F(SoloEndTest, TheInternalAffairsDuelAwardsOrPunishesTheChosenGeneralThenGoesBackToInternalAffairs)
{
    std::shared_ptr<GeneralInfo> chosen = AddServing("勇将", "我王");
    GamePublic& game = GamePublic::Instance();
    const std::string win = "成功打败神兽，为民除害。勇将 武力加1。";
    struct Case
    {
        const char* name;
        WR result;
        bool itemRow;
        int draw; // the item draw, or the morale draw of a loss
        int moraleBefore;
        int strength;
        int morale;
        int items;
        std::string word;
    };
    // The item comes with a draw below 50: 49 wins it and 50 does not. A loss sets the morale to
    // the draw itself, whatever it was before, so 5 rises to 17 and 80 falls to 29. The case
    // without the item row uses 0, a draw that would win, so the missing row alone explains the
    // missing item.
    const Case cases[] = {
        {"a win, drawing 49", WR::Win, true, 49, 50, 51, 50, 1, win + "获得物品通天令牌"},
        {"a win, drawing 50", WR::Win, true, 50, 50, 51, 50, 0, win},
        {"a win without the item row", WR::Win, false, 0, 50, 51, 50, 0, win},
        {"a loss raising the morale", WR::Lose, true, 17, 5, 50, 17, 0, "我军战败, 士气大降!!!"},
        {"a loss lowering the morale", WR::Lose, true, 29, 80, 50, 29, 0, "我军战败, 士气大降!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes.clear();
        Run("Calls = {}");
        chosen->Strength = 50;
        chosen->SetMorale(c.moraleBefore);
        chosen->IsActive = true;
        auto king = Store().Kings().Find("我王");
        // The first case leaves an item with the king; it is taken away so that the count starts
        // at zero. The loop relies on each removal lowering the number.
        while (king->GetObjectsNum("通天令牌") > 0) {
            king->ObjectsRemove("通天令牌");
        }
        if (c.itemRow) {
            LuaDataManager::Item = std::make_shared<XMLReadItem>(Sheet(R"(<R Name="通天令牌"/>)", "Config/kq02/Item"));
        } else {
            // A table with another item rather than no table, so that it is the search for the row
            // that fails.
            LuaDataManager::Item = std::make_shared<XMLReadItem>(Sheet(R"(<R Name="铁剑"/>)", "Config/kq02/Item"));
        }
        // The two outcomes draw from different ranges, and a seed found for one range would not
        // give the wanted number in the other.
        if (c.result == WR::Win) {
            SeedForDraw(0, 100, c.draw);
        } else {
            SeedForDraw(10, 30, c.draw);
        }
        game.SetIsInternalAffairsSolo(true);
        game.m_selectSoloGeneral = "勇将";
        War().WarResult = c.result;
        War().EndInternalAffairsSolo();

        EXPECT_FALSE(chosen->IsActive);
        EXPECT_EQ(chosen->Strength, c.strength);
        EXPECT_EQ(chosen->Morale(), c.morale);
        EXPECT_EQ(king->GetObjectsNum("通天令牌"), c.items);
        EXPECT_EQ(Calls(), std::vector<std::string>{"word 我王 " + c.word + " 1"});
        // The flag is still up while the state is entered and is down by the next check, so the
        // state can tell that a duel led to it.
        EXPECT_EQ(notes, std::vector<std::string>{"enter InternalAffairsState 1"});
        EXPECT_FALSE(game.IsInternalAffairsSolo());
    }
}

TEST_F(SoloEndTest, TheRewardRestoresTheRightGeneralUnlessHisDuelIsEnding)
{
    CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
    Run(kSceneScripts);
    std::shared_ptr<GeneralInfo> right = AddServing("右将", "我王");
    AddServing("左将", "敌王");
    ArmiesMeet({"左将"}, {"右将"});
    War().SetGeneralName("左将", "右将", 0, 1, "");
    War().Initialize();
    ASSERT_NE(War().rightGeneral, nullptr);
    const std::pair<const char*, bool> cases[] = {
        {"WarStatesMenu", true}, {"WarStatesRunning", true}, {"WarStatesDead", false}, {"WarStatesEnd", false}};
    for (const auto& [state, restores] : cases) {
        SCOPED_TRACE(state);
        War().m_statesManager->ChangeState(state);
        // Both values lie far below the full 100 and 40, so a restore cannot be mistaken for
        // points left alone. They are set again in each round because the round before may have
        // filled them.
        right->SetCurHP(3);
        right->SetCurMP(2);
        War().OnADReward();
        EXPECT_EQ(right->CurHP(), restores ? 100 : 3);
        EXPECT_EQ(right->CurMP(), restores ? 40 : 2);
    }
    War().UnInitialize();
}

} // namespace
