/*
 * Walks the shipped game through the choice of a general and an aide before a duel. Meet fills the
 * war's two armies, the computer's on the left and the player's on the right, and enters the
 * selection state; a test then picks by input, and ExpectPair checks the chosen names, the
 * battle's start and the screen's removal. The generals' active flags live in the game's store and
 * outlast a meeting, so Meet sets them anew for those who take part.
 */
#include "battle/BattleHandBack.h"
#include "battle/WarControl.h"
#include "data/ArmyInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/lua/LuaState.h"
#include "framework/ScreenWalk.h"
#include "framework/ShippedGameFixture.h"
#include "framework/startup/GameStatesManager.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace screen_walk;

namespace {

constexpr const char* kItems = "UI Root/BattleSelect/Body/Items/";
constexpr const char* kBody = "UI Root/BattleSelect/Body/";

// The choice of a duel's pair in the shipped game: the player, as 袁绍, meets an army of 董卓's on the map, and
// picks from the screen by taps, touches and keys.
class BattleSelectScreenTest : public ShippedGameTest
{
protected:
    BattleSelectScreenTest()
    {
        BeginNewGame("袁绍");
        Tap(std::string(kMonth) + "ButtonNextMonth");
    }
    // The hook can refer to a test's local variable, so it is cleared here as well, for a test
    // that an assertion ended early.
    ~BattleSelectScreenTest() override { BattleHandBack::Reset(); }

    // The meeting as the map writes it, the computer's army on the Left; then the selection screen.
    void Meet(std::vector<std::string> computer, std::vector<std::string> player,
              const std::vector<std::string>& inactive = {})
    {
        WarControl& war = WarControl::Instance();
        war.WarType = WarControl::WarTypeEnum::ArmyEncounters;
        war.LeftArmy = std::make_shared<ArmyInfo>();
        war.LeftArmy->King = "董卓";
        war.LeftArmy->Generals = std::move(computer);
        war.RightArmy = std::make_shared<ArmyInfo>();
        war.RightArmy->King = "袁绍";
        war.RightArmy->Generals = std::move(player);
        // The flags are raised first and the exceptions lowered after, because an earlier meeting
        // in the same test may have left one of these generals inactive.
        for (const auto& army : {war.LeftArmy, war.RightArmy}) {
            for (const std::string& name : army->Generals) {
                Store().GetGeneralInfo(name)->IsActive = true;
            }
        }
        for (const std::string& name : inactive) {
            Store().GetGeneralInfo(name)->IsActive = false;
        }
        // The armies and flags must be complete by now, since entering the state builds the screen
        // from them.
        GamePublic::Instance().GameStatesManager()->ChangeState("BattleSelectState");
        app->RunFrames(2);
    }
    static DataManager& Store() { return *GamePublic::Instance().DataManager(); }
    // Runs a Lua chunk that leaves the turn in the global Result and reads it back as text; it is
    // "general" while the player has yet to pick his general.
    std::string Turn()
    {
        LuaState& lua = *GamePublic::Instance().LuaManager();
        lua.DoChunk("Result = BattleSelectState.Turn()", "test");
        return lua.Globals().Get("Result").AsText();
    }
    // The pair is preloaded and the battle entered.
    void ExpectPair(const std::string& general, const std::string& aide)
    {
        const WarControl& war = WarControl::Instance();
        // The name is fixed, so the computer's army of a caller must include 吕布 and have him
        // active.
        EXPECT_EQ(war.m_generalNameLeft, "吕布") << "the computer sends its strongest active general";
        EXPECT_EQ(war.m_generalNameRight, general);
        EXPECT_EQ(war.m_aideNameRight, aide);
        // The battle is given up to 600 frames to load. The loop ends as soon as its state is
        // reached, and the check after it fails if it was not.
        for (int frame = 0; frame < 600 && CurrentState() != "WarState"; ++frame) {
            app->RunFrames(1);
        }
        EXPECT_EQ(CurrentState(), "WarState");
        EXPECT_EQ(GameObject::Find("UI Root/BattleSelect"), nullptr);
    }
};

TEST_F(BattleSelectScreenTest, TheScreenShowsTheEnemyAndThePlayersActiveGeneralsWithFacesAndNumbers)
{
    // 文丑 belongs to the army but is inactive, so three of the four are offered.
    Meet({"董卓", "吕布", "华雄"}, {"袁绍", "颜良", "文丑", "田丰"}, {"文丑"});
    EXPECT_EQ(TextOf(std::string(kBody) + "Enemy/Name"), "敌将 吕布");
    EXPECT_EQ(TextOf(std::string(kBody) + "Title"), "选择出战武将");
    const std::shared_ptr<GeneralInfo> yan = Store().GetGeneralInfo("颜良");
    EXPECT_EQ(TextOf(std::string(kItems) + "颜良/Numbers"),
              "武" + std::to_string(yan->Strength) + " 智" + std::to_string(yan->Intellect) + " 兵" +
                  std::to_string(yan->SoldierCur()) + " 骑" + std::to_string(yan->KnightCur()));
    // The face is shown for the general (the packaged content carries no face pictures).
    EXPECT_TRUE(IsActive(std::string(kItems) + "颜良/Face"));
    EXPECT_TRUE(IsActive(std::string(kBody) + "Enemy/Face"));
    for (const char* name : {"袁绍", "颜良", "田丰"}) {
        EXPECT_TRUE(IsActive(std::string(kItems) + name)) << name;
    }
    EXPECT_EQ(GameObject::Find(std::string(kItems) + "文丑"), nullptr) << "an inactive general is not offered";
    // Going without an aide is not offered while the general is being picked, and paging is not
    // offered for a list that fits on one page.
    EXPECT_FALSE(IsActive(std::string(kItems) + "ButtonNoAide"));
    EXPECT_FALSE(IsActive(std::string(kItems) + "ButtonMore"));
}

// A side without a general who may fight has lost before any duel: the screen hands the battle back at once, the
// settlement naming the other side the winner, and the map follows the fade.
TEST_F(BattleSelectScreenTest, ASideWithoutAnActiveGeneralLosesTheBattleWithoutADuel)
{
    struct Row
    {
        const char* what;
        std::vector<std::string> inactive;
        const char* winner;
    };
    // With both of the computer's generals inactive 袁绍 wins; with the player's one general
    // inactive 董卓 does.
    for (const Row& row : {Row{"the computer's", {"董卓", "吕布"}, "袁绍"}, Row{"the player's", {"颜良"}, "董卓"}}) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> settled;
        // Records the settlement's call. Comparing the whole vector also proves that it was made
        // exactly once.
        BattleHandBack::ArmyAgainstArmy = [&settled](const std::shared_ptr<ArmyInfo>& winner,
                                                     const std::shared_ptr<ArmyInfo>& loser) {
            settled.push_back(winner->King + " over " + loser->King);
        };
        Meet({"董卓", "吕布"}, {"颜良"}, row.inactive);
        EXPECT_EQ(GameObject::Find("UI Root/BattleSelect"), nullptr);
        EXPECT_EQ(settled, (std::vector<std::string>{std::string(row.winner) + " over " +
                                                     (std::string(row.winner) == "袁绍" ? "董卓" : "袁绍")}));
        // 1.2 s outlast the fade, so the map is the current state by then.
        app->Advance(1.2);
        EXPECT_EQ(CurrentState(), "WorldMapState");
        // The hook refers to settled, which ends with this pass, so it must be reset before the
        // next one.
        BattleHandBack::Reset();
    }
}

// How the player picks: each row's input, then the pair it gives.
struct PickCase
{
    const char* name;
    std::vector<std::string> player;
    std::function<void()> pick;
    const char* general;
    // Empty when the general fights without an aide.
    const char* aide;
};

TEST_F(BattleSelectScreenTest, ThePlayersPickByTapTouchOrKeysGivesTheDuelsPair)
{
    // Each pick on its own meeting: the screen is entered afresh.
    const std::vector<PickCase> cases = {
        {"two taps, the general then the aide",
         {"袁绍", "颜良", "文丑"},
         [this] {
             // The first pick turns the same screen over to the aide: the title changes and the
             // picked general leaves the list.
             Tap(std::string(kItems) + "文丑");
             EXPECT_EQ(TextOf(std::string(kBody) + "Title"), "选择副将");
             EXPECT_EQ(GameObject::Find(std::string(kItems) + "文丑"), nullptr) << "his general is not his aide";
             Tap(std::string(kItems) + "颜良");
         },
         "文丑",
         "颜良"},
        {"touches",
         {"袁绍", "颜良", "文丑"},
         [this] {
             for (const char* name : {"袁绍", "文丑"}) {
                 // A failed ASSERT_GT returns from the lambda and not from the test, so the pair
                 // is still checked afterwards.
                 ASSERT_GT(Input::Driver().TouchTapObject(std::string(kItems) + name), 0);
                 Play(*app);
             }
         },
         "袁绍",
         "文丑"},
        {"the arrow keys and Enter",
         {"袁绍", "颜良", "文丑"},
         [this] {
             // Down twice: the second entry; then in the aide's list, the first.
             Press(KeyCode::DownArrow);
             Press(KeyCode::DownArrow);
             Press(KeyCode::Return);
             // 颜良 has left the list, which now reads 袁绍, 文丑. No entry is chosen when a list opens,
             // so one Down lands on 袁绍.
             Press(KeyCode::DownArrow);
             Press(KeyCode::Return);
         },
         "颜良",
         "袁绍"},
        {"no aide",
         {"袁绍", "颜良"},
         [this] {
             Tap(std::string(kItems) + "颜良");
             Tap(std::string(kItems) + "ButtonNoAide");
         },
         "颜良",
         ""},
        {"Escape in the aide's turn goes back to the general's",
         {"袁绍", "颜良"},
         [this] {
             Tap(std::string(kItems) + "颜良");
             // Escape gives up the first choice, so 颜良 is back in the list and can be picked as
             // aide below.
             Press(KeyCode::Escape);
             EXPECT_EQ(Turn(), "general");
             Tap(std::string(kItems) + "袁绍");
             Tap(std::string(kItems) + "颜良");
         },
         "袁绍",
         "颜良"},
        {"a lone general is picked at once", {"颜良"}, [this] { Tap(std::string(kItems) + "颜良"); }, "颜良", ""},
    };
    for (const PickCase& row : cases) {
        SCOPED_TRACE(row.name);
        Meet({"董卓", "吕布", "华雄"}, row.player);
        // A row's input is written for the general's turn; in the aide's turn its first tap would
        // choose the wrong part of the pair, so the test stops here.
        ASSERT_EQ(Turn(), "general");
        row.pick();
        ExpectPair(row.general, row.aide);
    }
}

TEST_F(BattleSelectScreenTest, ALongListPagesOnAndAPickOnTheNextPageCounts)
{
    std::vector<std::string> player;
    for (const std::string& name : Store().GetAllGeneralList()) {
        // The computer's two are left out, so that no general stands in both armies.
        if (name != "董卓" && name != "吕布") {
            player.push_back(name);
        }
    }
    // The first page holds 25 entries, so index 25 is the first name beyond it; with fewer names
    // there would be no second page to turn to.
    ASSERT_GT(player.size(), 25u);
    Meet({"董卓", "吕布"}, player);
    EXPECT_TRUE(IsActive(std::string(kItems) + "ButtonMore"));
    EXPECT_EQ(GameObject::Find(std::string(kItems) + player[25]), nullptr);
    Tap(std::string(kItems) + "ButtonMore");
    Tap(std::string(kItems) + player[25]);
    // The pick from the second page has to lead on to the aide's turn like one from the first,
    // with going alone on offer.
    Tap(std::string(kItems) + "ButtonNoAide");
    ExpectPair(player[25], "");
}

} // namespace
