#include "skills/WiseFixture.h"

#include "engine/lua/LuaState.h"

namespace {

// The scripts' dialogue records each message and leaves the answer to the test.
const char* const kDialogue = R"(
Shown = {}
DialogueControl = {}
function DialogueControl.ShowHiddenAttributes(name, text) Shown[#Shown + 1] = name .. "|" .. text end
function ShownText() return table.concat(Shown, ";") end
WarState = {}
function WarState.OnEnter() end
function WarState.OnExit() end
)";

class WiseMessagesTest : public WiseTest
{
protected:
    WiseMessagesTest() { Run(kDialogue); }

    std::vector<std::string> Shown()
    {
        Run("ShownText_ = ShownText()");
        std::vector<std::string> shown;
        const std::string text = Lua().Globals().Get("ShownText_").AsText();
        size_t start = 0;
        while (!text.empty() && start <= text.size()) {
            const size_t end = std::min(text.find(';', start), text.size());
            shown.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return shown;
    }
    bool InBattle() { return States().CurrentState() && States().CurrentState()->Name() == "WarState"; }
    void Queue(int count)
    {
        for (int i = 0; i < count; ++i) {
            Wise().m_HiddenAttributesGeneralName.push_back("将" + std::to_string(i));
            Wise().m_HiddenAttributesWords.push_back("话" + std::to_string(i));
        }
    }
};

// Three or fewer messages are shown in queue order, one per call, and the call after the last enters the battle.
TEST_F(WiseMessagesTest, UpToThreeMessagesAreShownInQueueOrderThenTheBattleIsEntered)
{
    Queue(3);
    for (int i = 0; i < 3; ++i) {
        Wise().ShowHiddenAttributesWord();
        EXPECT_FALSE(InBattle());
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"将0|话0", "将1|话1", "将2|话2"}));
    Wise().ShowHiddenAttributesWord();
    EXPECT_TRUE(InBattle());
}

// Of five messages three are shown, without repeats, in the order of the index shuffle: each position swapped
// with any position of the list.
TEST_F(WiseMessagesTest, OfFiveMessagesThreeAreShownInTheShufflesOrder)
{
    Queue(5);
    const uint32_t seed = ScriptDraws([](engine::RandomGenerator&) { return true; });
    engine::RandomGenerator probe(seed);
    std::vector<int> order = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        std::swap(order[i], order[probe.Range(0, 5)]);
    }
    for (int i = 0; i < 3; ++i) {
        Wise().ShowHiddenAttributesWord();
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        expected.push_back("将" + std::to_string(order[i]) + "|话" + std::to_string(order[i]));
    }
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(Wise().m_HiddenAttributesWords.empty());
    Wise().ShowHiddenAttributesWord();
    EXPECT_TRUE(InBattle());
}

// Five hidden skills fire: all five apply, three distinct messages are shown.
TEST_F(WiseMessagesTest, FiveFiredHiddenSkillsApplyAllAndShowThree)
{
    right->Weapon = "青釭剑";
    right->Horse = "的卢";
    right->Thing = "兵书";
    right->Title = "偏将军";
    WriteGeneralHidden({{kRight, {"7"}, {100}}});
    WriteObjectHidden({{"青釭剑", {"8"}, {100}}, {"的卢", {"9"}, {100}}, {"兵书", {"16"}, {100}}});
    WriteTitles({{"偏将军", {"17"}, {}}});
    ScriptDraws([](engine::RandomGenerator& g) {
        for (int i = 0; i < 4; ++i) {
            g.Range(0, 100);
        }
        return g.Range(0, 100) <= 49;
    });
    Initialize();
    ASSERT_EQ(Wise().m_HiddenAttributesWords.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        Wise().ShowHiddenAttributesWord();
    }
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
    EXPECT_TRUE(InBattle());
    EXPECT_EQ(Wise().ReduceSwordLeft, -1);
    EXPECT_EQ(Wise().RetainSwordRight, 15);
    EXPECT_EQ(Wise().AddSwordRight, 1);
    EXPECT_EQ(Wise().AddSoldierStrongRight, 1);
    EXPECT_EQ(Wise().AddSoldierStrengthRight, 2);
}

// Without the scripts' dialogue the messages are dropped and the battle is entered; a stray call after that
// leaves the battle alone.
TEST_F(WiseMessagesTest, WithoutTheDialogueTheBattleIsEnteredAndAStrayCallDoesNothing)
{
    Run("DialogueControl.ShowHiddenAttributes = nil");
    Queue(2);
    log.Clear();
    Wise().ShowHiddenAttributesWord();
    EXPECT_TRUE(InBattle());
    EXPECT_TRUE(Wise().m_HiddenAttributesWords.empty());
    EXPECT_EQ(log.Count("函数未找到 : DialogueControl.ShowHiddenAttributes"), 1u);
    const auto state = States().CurrentState();
    log.Clear();
    Wise().ShowHiddenAttributesWord();
    EXPECT_EQ(States().CurrentState(), state);
    EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 1u);
}

// A message dismissed twice: the battle is entered once.
TEST_F(WiseMessagesTest, ASecondCallAfterEnteringTheBattleDoesNothing)
{
    Run("Entries = 0 function WarState.OnEnter() Entries = Entries + 1 end");
    Wise().ShowHiddenAttributesWord();
    Wise().ShowHiddenAttributesWord();
    EXPECT_EQ(Lua().Globals().Get("Entries").AsNumber(), 1);
}

// A recording item for the order of the undo.
class Recorder : public WiseItemBase
{
public:
    Recorder(int side, int id, std::vector<int>& log) : WiseItemBase(side, 1), m_id(id), m_log(log) {}
    void UnInitialize() override { m_log.push_back(m_id); }
    void Update() override { m_log.push_back(-m_id); }

private:
    int m_id;
    std::vector<int>& m_log;
};

TEST_F(WiseMessagesTest, ItemsStepLeftFirstAndAreUndoneFromTheLastLeftFirstOnce)
{
    std::vector<int> calls;
    for (int id : {1, 2, 3}) {
        Wise().m_wiseItemLeft.push_back(std::make_shared<Recorder>(1, id, calls));
        Wise().m_wiseItemRight.push_back(std::make_shared<Recorder>(2, 10 + id, calls));
    }
    Wise().Update();
    EXPECT_EQ(calls, (std::vector<int>{-1, -2, -3, -11, -12, -13}));
    calls.clear();
    Wise().UnInitialize();
    Wise().UnInitialize();
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1, 13, 12, 11}));
    EXPECT_TRUE(Wise().m_wiseItemLeft.empty());
    EXPECT_TRUE(Wise().m_wiseItemRight.empty());
}

} // namespace
