#include "skills/SkillCastRecord.h"

#include "TianxiaSourcePaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The game's own skill tables, templates and effect rows in the duel: what each shipped skill does with them.
class MagicContentCastsTest : public SkillDuelTest
{
protected:
    MagicContentCastsTest()
    {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(TIANXIA_SOURCE_CONTENT) / "Army/MagicItems")) {
            CopyContent("Army/MagicItems/" + entry.path().filename().string());
        }
        for (const char* table : {"kqmq2/Config/kq02/Magic.xml", "kqmq2/Config/kq02/Things_Magic.xml",
                                  "kqmq2/Config/Extend/MagicGroup.xml"}) {
            CopyContent(table);
        }
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>("Config/kq02/Magic");
        LuaDataManager::MagicGroup = XMLDataMagicGroup::LoadConfig("Config/Extend/MagicGroup");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
        // The Lua skill's table, as the game's script loader gives it.
        std::ifstream lua(fs::path(TIANXIA_SOURCE_CONTENT) / "kqmq2/Scripts/MagicThunder.lua");
        std::stringstream text;
        text << lua.rdbuf();
        Run(text.str());
        NewDuel(3);
    }
    void NextDuel()
    {
        Magic().UnInitialize();
        War().UnInitialize();
        RunFor(0.5);
        NewDuel(3);
    }
};

// Every shipped skill cast by either side finds a row for every effect it names, ends, and hands the battle back
// running.
TEST_F(MagicContentCastsTest, EveryShippedSkillFindsEveryEffectItNamesAndEnds)
{
    const auto& table = LuaDataManager::Magic->Data();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->Count(), 0u);
    for (size_t i = 0; i < table->Count(); ++i) {
        const auto& [id, row] = table->At(i);
        for (int side : {1, 2}) {
            Magic().SetMagic(id, side);
            RunToEnd();
            EXPECT_EQ(Magic().RunningCount(), 0u) << "skill " << id << " (" << row->SCRIPT << ") side " << side;
            EXPECT_EQ(War().state(), "WarStatesRunning") << "skill " << id << " side " << side;
            EXPECT_EQ(LinesWith(log, "魔法模型不存在"), 0u)
                << "skill " << id << " (" << row->SCRIPT << ") side " << side;
            NextDuel();
        }
    }
}

// The shipped Lua skill through the bindings: it starts, strikes the enemy army's centre once with its row's
// attack, ends itself, and the battle runs again.
TEST_F(MagicContentCastsTest, TheLuaSkillStrikesTheEnemyCentreOnceAndEndsItself)
{
    for (int side : {1, 2}) {
        struct Hit
        {
            int side;
            int damage;
            engine::Vector3 point;
            int region;
        };
        std::vector<Hit> hits;
        War().m_magicHitObserver = [&hits](int s, int damage, engine::Vector3 point, int region, bool, bool) {
            hits.push_back({s, damage, point, region});
        };
        const engine::Vector3 centre = War().GetArmyCentrePoint(side == 1 ? 2 : 1);
        Magic().SetMagic("20", side);
        RunToEnd();
        War().m_magicHitObserver = nullptr;
        ASSERT_EQ(hits.size(), 1u) << side;
        EXPECT_EQ(hits[0].side, side);
        EXPECT_EQ(hits[0].damage, 70);
        EXPECT_EQ(hits[0].region, 150);
        EXPECT_FLOAT_EQ(hits[0].point.x, centre.x);
        EXPECT_FLOAT_EQ(hits[0].point.z, centre.z);
        EXPECT_EQ(Magic().RunningCount(), 0u);
        EXPECT_EQ(War().state(), "WarStatesRunning");
        NextDuel();
    }
}

} // namespace
