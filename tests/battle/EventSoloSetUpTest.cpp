/*
 * Sets up event duels from two general names and checks what War() holds afterwards. The fixture
 * stores three generals with different positions and troop counts, low health and an old Win
 * result, so that whatever the set-up overwrites shows. SetEventSolo picks the sides, makes an
 * army for each and takes the troops away; leaving solo mode gives them back. The same calls are
 * made from C++ and from Lua.
 */
#include "battle/SoloFixture.h"

#include <algorithm>

namespace {

class EventSoloSetUpTest : public SoloTest
{
protected:
    EventSoloSetUpTest()
    {
        // The two numbers come back from Counts() as (10, 4), and BattlePosition is what the duel
        // uses as spawn point: 3, 5 and 7 tell the three generals apart.
        AddServing("我将", "我王", 10, 4)->BattlePosition = 3;
        AddServing("我副", "我王", 6, 2)->BattlePosition = 5;
        AddServing("敌将", "敌王", 8, 1)->BattlePosition = 7;
        for (const char* name : {"我将", "我副", "敌将"}) {
            std::shared_ptr<GeneralInfo> general = Store().Generals().Find(name);
            general->SetCurHP(5);
            general->SetCurMP(1);
        }
        // A result from an earlier battle: a set-up that succeeds resets it to None, a refused one
        // leaves it.
        War().WarResult = WarControl::WarResultEnum::Win;
    }
};

TEST_F(EventSoloSetUpTest, TheCurrentKingsGeneralFightsOnTheRightInTwoTemporaryArmiesWithoutSoldiers)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* left;
        const char* right;
        int leftSpawn;
        int rightSpawn;
    };
    // The first two rows swap the arguments and expect the same sides, so the order of the names
    // decides nothing when the kings differ.
    const Case cases[] = {
        {"我将", "敌将", "敌将", "我将", 7, 3},
        {"敌将", "我将", "敌将", "我将", 7, 3},
        // Both of the player's king: the roles as given.
        {"我将", "我副", "我将", "我副", 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        // Taken before the call, because the two armies must be reachable through War() without
        // being added to the store.
        const size_t armies = Store().Armys().size();
        War().SetEventSolo(c.first, c.second);

        EXPECT_EQ(War().WarType, WarControl::WarTypeEnum::ArmyEncounters);
        EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::None);
        EXPECT_EQ(War().m_generalNameLeft, c.left);
        EXPECT_EQ(War().m_generalNameRight, c.right);
        EXPECT_EQ(War().m_spawnPointLeft, c.leftSpawn);
        EXPECT_EQ(War().m_spawnPointRight, c.rightSpawn);
        EXPECT_EQ(War().m_aideNameRight, "");
        // Stops the test on null, since the loop below dereferences both armies.
        ASSERT_NE(War().LeftArmy, nullptr);
        ASSERT_NE(War().RightArmy, nullptr);
        for (const auto& [army, name] : {std::pair{War().LeftArmy, c.left}, std::pair{War().RightArmy, c.right}}) {
            EXPECT_EQ(army->Generals, std::vector<std::string>{name});
            EXPECT_EQ(army->Major, name);
            EXPECT_EQ(army->Wise, name);
            EXPECT_EQ(army->King, Store().Generals().Find(name)->King());
        }
        EXPECT_EQ(Store().Armys().size(), armies);
        EXPECT_TRUE(War().LeftCity.empty());
        EXPECT_TRUE(War().RightCity.empty());
        EXPECT_TRUE(War().IsSolo());
        EXPECT_EQ(Counts(c.left), std::make_pair(0, 0));
        EXPECT_EQ(Counts(c.right), std::make_pair(0, 0));
        EXPECT_EQ(Calls().back(), std::string("ready ") + c.left + " " + c.right);
        // Full health and magic; the pair's set-up then adds its usual 10 hit points.
        for (const char* name : {c.left, c.right}) {
            EXPECT_EQ(Store().Generals().Find(name)->CurMP(), 40) << name;
        }
        // Gives the troops back, so that the zero counts expected in the next row come from that
        // row's own set-up.
        War().SetSolo(false);
    }
}

TEST_F(EventSoloSetUpTest, ANameTheStoreLacksSetsNothingUp)
{
    // Differs from the ArmyEncounters a set-up writes, so even a half-done one would show.
    War().WarType = WarControl::WarTypeEnum::AttackCity;
    War().SetEventSolo("我将", "无名");
    EXPECT_EQ(War().WarType, WarControl::WarTypeEnum::AttackCity);
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Win);
    EXPECT_EQ(War().LeftArmy, nullptr);
    EXPECT_FALSE(War().IsSolo());
    EXPECT_EQ(Counts("我将"), std::make_pair(10, 4));
    EXPECT_TRUE(Calls().empty());
    const auto errors = log.Texts(engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& text) {
                  return text.find("无名") != std::string::npos;
              }),
              1);
}

TEST_F(EventSoloSetUpTest, AScriptSetsUpAnEventDuelWithTwoNamesOrADuelRecordAndReadsTheDuelMode)
{
    Run("import('WarControl') WarControl.Instance:SetEventSolo('我将', '敌将') Solo = WarControl.Instance.IsSolo");
    EXPECT_TRUE(Lua().Globals().Get("Solo").AsBool());
    EXPECT_EQ(War().m_generalNameLeft, "敌将");
    // Assigning the property does more than flip a flag: the general's troops return as well.
    Run("WarControl.Instance.IsSolo = false");
    EXPECT_FALSE(War().IsSolo());
    EXPECT_EQ(Counts("我将"), std::make_pair(10, 4));

    // Both generals serve one king here, so Name1 stays left and Name2 right, while the call above
    // moved 我将 to the right.
    Run("WarControl.Instance:SetEventSolo({Name1 = {Type = 1, Value = '我将'}, Name2 = {Type = 1, Value = '我副'}})");
    EXPECT_EQ(War().m_generalNameLeft, "我将");
    EXPECT_EQ(War().m_generalNameRight, "我副");
    EXPECT_TRUE(War().IsSolo());
}

} // namespace
