/*
 * Runs two skills from cast to end against stepped soldiers and checks what the skill leaves
 * behind in them and in the battle state. The fixture writes small configuration tables, loads
 * them into LuaDataManager and places the generals. A test then adds soldiers, casts by row id
 * through SetMagic and steps until MagicControl reports nothing running. MagicControl and
 * LuaDataManager are shared beyond a single test, so the tables are loaded again for each one and
 * the control is torn down after it.
 */
#include "battle/SoldierFixture.h"
#include "battle/TestMan.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadThingsMagic.h"
#include "data/XMLDataMagicGroup.h"

#include <string>
#include <vector>

namespace {

// Skills cast on real soldiers, whose hits and freezes a skill's end depends on: the field of the soldier tests
// with two stand-in generals 600 apart, the game's grey overlay, effect template and skill templates, and skill
// rows and effect rows of the test's own.
class MagicSoldierSkillsTest : public SoldierTest
{
protected:
    MagicSoldierSkillsTest()
    {
        for (const char* path : {"Prefabs/WarScene/GrayPanel.prefab.xml", "Prefabs/Magic/MagicAnimation.prefab.xml",
                                 "Army/MagicItems/MagicGroup.prefab.xml", "Army/MagicItems/Magic555_2.prefab.xml",
                                 "Army/MagicItems/Magic585.prefab.xml"}) {
            CopyContent(path);
        }
        // Sequence is the id passed to SetMagic: casting "1" runs Magic585 and casting "2" runs
        // Magic555_2.
        Write("kqmq2/Config/kq02/Magic.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>"
              "<RECORD Sequence=\"1\" NAME=\"a\" MP=\"0\" POWER=\"0\" ATTACK=\"1\" SCRIPT=\"Magic585\" ATTRIB=\"1\"/>"
              "<RECORD Sequence=\"2\" NAME=\"b\" MP=\"0\" POWER=\"0\" ATTACK=\"1\" SCRIPT=\"Magic555_2\" ATTRIB=\"1\"/>"
              "</root>");
        Write("kqmq2/Config/Extend/MagicGroup.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><root></root>");
        std::string effects = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>";
        for (int id = 23001; id <= 23016; ++id) {
            effects += "<RECORD Sequence=\"" + std::to_string(id) + "\" Directory=\"Magic/Test\" Wait=\"x0,x1\"/>";
        }
        for (int id = 38001; id <= 38008; ++id) {
            effects += "<RECORD Sequence=\"" + std::to_string(id) + "\" Directory=\"Magic/Test\" Wait=\"x0,x1\"/>";
        }
        Write("kqmq2/Config/kq02/Things_Magic.xml", effects + "</root>");
        // The tables are read from the files written above, so these loads must come after the
        // writes.
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>("Config/kq02/Magic");
        LuaDataManager::MagicGroup = XMLDataMagicGroup::LoadConfig("Config/Extend/MagicGroup");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
        engine::GameObject* root = War().m_warScene->m_manRoot.Get();
        War().leftGeneral = General(1, {-300, 0, 0}, root);
        War().rightGeneral = General(2, {300, 0, 0}, root);
        // A fixed seed gives random choices in the skills the same sequence on each run.
        engine::Random::InitState(5);
    }
    ~MagicSoldierSkillsTest() override
    {
        // Running skills are ended before the instance is dropped, so the next test starts without
        // a cast left over from this one.
        MagicControl::Instance().UnInitialize();
        MagicControl::Reset();
    }

    static std::shared_ptr<TestMan> General(int side, engine::Vector3 at, engine::GameObject* root)
    {
        auto man = TestMan::Make(side, at, root);
        man->manType = 1;
        return man;
    }

    // Battle steps until no skill runs (at most 20 s); true when the cast ended.
    bool StepToEnd()
    {
        for (int frame = 0; frame < 1200 && MagicControl::Instance().RunningCount() > 0; ++frame) {
            Step();
        }
        // The loop also stops at its frame limit, so the count is read again to tell a finished
        // cast from one that ran out of time.
        return MagicControl::Instance().RunningCount() == 0;
    }
};

TEST_F(MagicSoldierSkillsTest, FrozenEnemySoldiersStandUntilFiveSecondsOfRunningBattleAfterTheFigures)
{
    const auto enemy = Soldier("Foot", kRight, 150, 0);
    const auto other = Soldier("Foot", kRight, 180, 16);
    const auto own = Soldier("Foot", kLeft, -150, 0);
    const int lives = enemy->life;
    MagicControl::Instance().SetMagic("1", kLeft);
    // The freeze has to outlive the cast: no skill is running from here on, yet the enemies are
    // still expected in StatesMagic.
    ASSERT_TRUE(StepToEnd());
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_EQ(enemy->GetStateName(), "StatesMagic");
    EXPECT_EQ(other->GetStateName(), "StatesMagic");
    EXPECT_NE(own->GetStateName(), "StatesMagic");
    EXPECT_EQ(enemy->life, lives) << "the figures strike nobody";
    // The two steps bracket the five seconds: at 4.8 s the soldier is still held, and at 5.2 s he
    // must have left the state and lost his lock.
    StepSeconds(4.8f);
    EXPECT_EQ(enemy->GetStateName(), "StatesMagic");
    StepSeconds(0.4f);
    EXPECT_NE(enemy->GetStateName(), "StatesMagic");
    EXPECT_FALSE(enemy->m_isMagicLock);
}

TEST_F(MagicSoldierSkillsTest, TubsThatAllBreakAtOnceEndTheSkillBeforeItsLaterWaves)
{
    // The enemy stands where the tubs come in, so each tub of the first wave breaks on its first step.
    std::vector<std::shared_ptr<SoldierControl>> enemy;
    // Five soldiers stand 80 apart at x = 40, 120, 200, 280 and 360, one in the way of each tub.
    for (const float dx : {-160.0f, -80.0f, 0.0f, 80.0f, 160.0f}) {
        enemy.push_back(Soldier("Foot", kRight, 200 + dx, 200));
    }
    // Counts region checks, not wounds: a tub that rolled on past its first check, or a second
    // wave, would push the total above five.
    int checks = 0;
    War().m_magicHitObserver = [&checks](int, int, engine::Vector3, int, bool, bool) { ++checks; };
    MagicControl::Instance().SetMagic("2", kLeft);
    ASSERT_TRUE(StepToEnd());
    War().m_magicHitObserver = nullptr;
    EXPECT_EQ(checks, 5) << "one wave of five tubs, each broken on its first check";
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

} // namespace
