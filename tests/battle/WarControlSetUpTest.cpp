/*
 * Checks what WarControl prepares before a battle: fatigue, morale and healing of the chosen pair,
 * the computer's aide, fresh controllers, the sprite paths of an animation, and the random pair
 * drawn when none was chosen. Much of this depends on random draws, so the tests seed the shared
 * generator and replay the same draws on a private twin. That works as long as the twin draws the
 * same ranges in the same order as the code under test. A draw added to or moved within
 * SetGeneralName or Test therefore has to be mirrored here.
 */
#include "battle/BattleFixture.h"
#include "engine/core/Random.h"
#include "framework/AnimationComponent.h"
#include "framework/DataGlobalConfig_CS.h"

namespace {

using WarControlSetUpTest = BattleTest;

// The draws SetGeneralName makes, taken from a twin of the seeded generator.
struct Draws
{
    // Seeds both generators alike. Drawing from the twin does not advance the shared one, so
    // expectations may be worked out after the call under test.
    explicit Draws(uint32_t seed) : twin(seed) { engine::Random::InitState(seed); }
    int Next(int lo, int hi) { return twin.Range(lo, hi); }
    engine::RandomGenerator twin;
};

TEST_F(WarControlSetUpTest, ThePlayersGeneralTiresAndLosesMoraleByHowTiredHeEndsUp)
{
    struct Case
    {
        int tired;
        uint32_t seed;
    };
    // From 85 the general ends at 95 to 100, above the 90 mark; from 40 he ends at 50 to 69, on
    // either side of the 60 mark.
    const Case cases[] = {{85, 1}, {85, 2}, {40, 3}, {40, 4}, {40, 5}, {40, 6}, {40, 7}, {40, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tired " + std::to_string(c.tired) + " seed " + std::to_string(c.seed));
        // The seeds differ from case to case, so each case gets new records with no fatigue
        // carried over.
        auto left = AddGeneral("左" + std::to_string(c.seed));
        auto right = AddGeneral("右" + std::to_string(c.seed));
        right->SetTired(c.tired);
        right->SetMorale(80);
        right->SetCurHP(95);
        left->SetCurHP(50);
        Draws draws(c.seed);
        War().SetGeneralName(left->Name, right->Name, 0, 1, "");
        // The upper bound of a draw is excluded, so this adds 10 to 29: 85 + 29 would be 114 and
        // is held at 100.
        const int tired = std::min(100, c.tired + draws.Next(10, 30));
        EXPECT_EQ(right->Tired(), tired);
        // The second draw is made just when the fatigue is above 90, and costs 5 to 9 morale,
        // leaving 71 to 75. Above 60 the loss is a fixed 5.
        const int morale = tired > 90 ? 80 - draws.Next(5, 10) : tired > 60 ? 75 : 80;
        EXPECT_EQ(right->Morale(), morale);
        if (c.tired == 85) {
            EXPECT_GE(right->Tired(), 95);
            EXPECT_LE(right->Morale(), 75);
            EXPECT_GE(right->Morale(), 71);
        }
        // Both heal 10, never above the base.
        EXPECT_EQ(right->CurHP(), 100);
        EXPECT_EQ(left->CurHP(), 60);
        // The left general's fatigue is not touched.
        EXPECT_EQ(left->Tired(), 0);
    }
}

TEST_F(WarControlSetUpTest, TheComputerTakesItsStrongestOtherActiveGeneralAsAideOnlyWhenHeIsStronger)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, int>> leftArmy; // after the left general, in list order
        int rightStrength;
        std::string rightAide;
        const char* aide; // when the draws go on
    };
    // Strength must exceed that of the player's general: 60 against 60 gives no aide, 61 does. Of
    // two at 70 the first in the army's list is taken.
    const std::vector<Case> cases = {
        {"all others weak", {{"弱一", 0}, {"弱二", 0}}, 10, "", ""},
        {"not stronger", {{"平", 60}}, 60, "", ""},
        {"stronger", {{"强", 61}}, 60, "", "强"},
        {"a tie keeps the earlier", {{"先", 70}, {"后", 70}, {"弱", 20}}, 10, "", "先"},
        {"the strongest wins", {{"中", 50}, {"最", 90}}, 10, "", "最"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dictionary drops the generals of the case before.
        Store().SetGenerals(std::make_shared<DataManager::GeneralDictionary>());
        // At 99 he is stronger than the aides expected here, so a search that did not leave out
        // the left general himself would be noticed.
        AddGeneral("左将", 99);
        AddGeneral("右将", c.rightStrength);
        std::vector<std::string> army = {"左将"};
        for (const auto& [name, strength] : c.leftArmy) {
            AddGeneral(name, strength);
            army.push_back(name);
        }
        // An inactive general is passed over however strong he is.
        AddGeneral("不出", 200)->IsActive = false;
        army.push_back("不出");
        ArmiesMeet(army, {"右将"});
        // Seeds whose first draw in [0, 100) is above 30, so the aide is looked for.
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomGenerator twin(seed);
            // Stands for the fatigue draw, which comes before the aide draw. A rested general ends
            // at 29 at most, so no morale draw falls between the two.
            twin.Range(10, 30);
            if (twin.Range(0, 100) > 30) {
                // The twin has used up its draws, so the shared generator is started anew from the
                // seed that was found.
                engine::Random::InitState(seed);
                break;
            }
        }
        War().SetGeneralName("左将", "右将", 0, 0, c.rightAide);
        EXPECT_EQ(War().m_aideNameLeft, c.aide);
        EXPECT_EQ(War().m_aideNameRight, c.rightAide);
    }
}

TEST_F(WarControlSetUpTest, FailedDrawsGiveTheComputerNoAide)
{
    AddGeneral("左将", 99);
    AddGeneral("右将", 10);
    AddGeneral("强", 90);
    ArmiesMeet({"左将", "强"}, {"右将"});
    struct Case
    {
        std::string rightAide;
        bool firstGoesOn;
        bool secondGoesOn;
        const char* aide;
    };
    // The first draw fails in all four cases. The second then decides, and it counts just when the
    // player has an aide of his own.
    const Case cases[] = {
        {"", false, false, ""},
        {"右副", false, false, ""},
        {"右副", false, true, "强"},
        {"", false, true, ""}, // without an aide of the player's there is no second draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightAide + (c.secondGoesOn ? " second goes on" : " second fails"));
        uint32_t seed = 1;
        for (;; ++seed) {
            engine::RandomGenerator twin(seed);
            twin.Range(10, 30);
            // Draws run from 0 to 99, so 69 of 100 values pass the first test and 29 of 100 the
            // second.
            const bool first = twin.Range(0, 100) > 30;
            const bool second = twin.Range(0, 100) > 70;
            if (first == c.firstGoesOn && second == c.secondGoesOn) {
                break;
            }
        }
        engine::Random::InitState(seed);
        War().SetGeneralName("左将", "右将", 0, 0, c.rightAide);
        EXPECT_EQ(War().m_aideNameLeft, c.aide);
    }
}

TEST_F(WarControlSetUpTest, EachPairGetsAFreshStrategistAndSpecialKillController)
{
    AddGeneral("左将");
    AddGeneral("右将");
    // Holding the old instances keeps them alive, so a new one cannot land at the same address and
    // compare equal.
    std::shared_ptr<WiseControl> wise = WiseControl::SharedInstance();
    std::shared_ptr<MagicExtendControl> kills = MagicExtendControl::SharedInstance();
    War().SetGeneralName("左将", "右将", 0, 0, "");
    EXPECT_NE(WiseControl::SharedInstance(), wise);
    EXPECT_NE(MagicExtendControl::SharedInstance(), kills);
    EXPECT_EQ(War().m_generalNameLeft, "左将");
    EXPECT_EQ(War().m_generalNameRight, "右将");
}

TEST_F(WarControlSetUpTest, ANameTheStoreLacksIsLoggedByTheStoreAndItsStepsAreSkipped)
{
    AddGeneral("左将");
    War().SetGeneralName("左将", "无此人", 0, 0, "");
    EXPECT_TRUE(log.Contains("武将不存在, name=无此人"));
    // The name is stored even though no record belongs to it.
    EXPECT_EQ(War().m_generalNameRight, "无此人");
}

TEST_F(WarControlSetUpTest, LoadResourceAddsTheSpritesTheAnimationLoadsAndSkipsTheMarks)
{
    auto config = std::make_shared<DataGlobalConfig_CS>();
    // The root of the sprite paths expected below; it must be set before a path is built.
    config->PathShape = "Shape";
    GlobalConfig::Data = config;
    struct Case
    {
        const char* directory;
        const char* anim;
        std::vector<std::string> paths;
    };
    // In the first case the pieces are split at commas and trimmed, "#4" and SCROVER drop out, and
    // backslashes become slashes. The second shows that a folder already ending in a slash gets no
    // second one, and that "@%", "$" and "!" pieces drop out.
    const Case cases[] = {
        {"Army\\General\\Red", "#4, a, SCROVER , b", {"Shape/Army/General/Red/a", "Shape/Army/General/Red/b"}},
        {"Army/Soldier/", "@%OM_REMOVE,$x,!y,c", {"Shape/Army/Soldier/c"}},
        // Marks the list keeps: an event that is not "@%", and an empty piece.
        {"Magic", "@hit,,d", {"Shape/Magic/@hit", "Shape/Magic/", "Shape/Magic/d"}},
    };
    // The frame animation loads a frame from its folder the same way.
    EXPECT_EQ(AnimationComponent::SpriteFolder("Army\\General\\Red") + "a", "Shape/Army/General/Red/a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // LoadResource appends, so paths of the case before would stay in the list.
        War().m_warResource.clear();
        War().LoadResource(c.directory, c.anim);
        EXPECT_EQ(War().m_warResource, c.paths);
    }
}

TEST_F(WarControlSetUpTest, EnteringWithoutAPairDrawsARandomOneAndCallsTheTestScript)
{
    Run("TestWarScene = {} function TestWarScene.Test() TestWarScene.called = (TestWarScene.called or 0) + 1 end");
    for (const char* name : {"一", "二", "三"}) {
        AddGeneral(name);
    }
    // Must come before the call to Test, as it seeds the shared generator.
    Draws draws(11);
    War().Test();
    const std::vector<std::string> names = {"一", "二", "三"};
    // The left general is drawn first, then the right. The draws are independent, so both may name
    // the same general.
    EXPECT_EQ(War().m_generalNameLeft, names[static_cast<size_t>(draws.Next(0, 3))]);
    EXPECT_EQ(War().m_generalNameRight, names[static_cast<size_t>(draws.Next(0, 3))]);
    Run("assert(TestWarScene.called == 1)");
    // With a pair chosen it does nothing.
    War().Test();
    Run("assert(TestWarScene.called == 1)");
}

TEST_F(WarControlSetUpTest, EnteringWithoutAPairOverAnEmptyStoreChoosesNobody)
{
    Run("TestWarScene = {} function TestWarScene.Test() TestWarScene.called = true end");
    War().Test();
    EXPECT_EQ(War().m_generalNameLeft, "");
    EXPECT_EQ(War().m_generalNameRight, "");
    EXPECT_TRUE(log.Contains("WarControl Test: the store has no generals, so no pair is chosen"));
    // The script is called even though no pair could be chosen.
    Run("assert(TestWarScene.called)");
}

} // namespace
