#include "battle/SoldierControl.h"
#include "data/GeneralInfo.h"
#include "skills/Magic513.h"
#include "skills/SkillCastFixture.h"

#include <algorithm>
#include <map>

namespace {

// Reinforcements, thunderbolts, dragons and blocks.
class ArmyAndThunderSkillsTest : public SkillCastTest
{
protected:
    ArmyAndThunderSkillsTest()
    {
        realSoldiers = true;
        WriteLevels({"Magic509", "Magic524", "Magic510", "Magic511", "Magic513"});
        WriteLevels({"Magic512"}, 4);
        WriteEffects({"15001", "15002", "15003", "15007", "15008", "15009", "15010", "27002", "27005", "27008",
                      "51001"});
    }

    // The caster's record with its foot and knights, current and most.
    static std::shared_ptr<GeneralInfo> Record(int side, int soldiers, int soldierMax, int knights, int knightMax)
    {
        std::shared_ptr<GeneralInfo> g = Store().Generals().Find(side == 1 ? kLeft : kRight);
        g->SoldierMax = soldierMax;
        g->KnightMax = knightMax;
        g->SetSoldierCur(soldiers);
        g->SetKnightCur(knights);
        return g;
    }

    // The men a reinforcement cast added to the side, in the order they came.
    static std::vector<std::shared_ptr<SoldierControl>> Added(int side, size_t before)
    {
        std::vector<std::shared_ptr<SoldierControl>> men;
        const auto& list = side == 1 ? *War().leftSoliders : *War().rightSoliders;
        for (size_t i = before; i < list.size(); ++i) {
            men.push_back(std::dynamic_pointer_cast<SoldierControl>(list[i]));
        }
        return men;
    }
};

class ArmyAndThunderSkillTable : public ArmyAndThunderSkillsTest, public testing::WithParamInterface<SkillRow>
{
};

TEST_P(ArmyAndThunderSkillTable, StrikesShowsAndEndsAsTheLevelSays)
{
    const SkillRow& row = GetParam();
    Check(row, Run(row.script, row.level, row.timeScale));
}

// Times: the camera starts at the caster (-300, 0, 0); flights take at most 0.3 s of real time.
INSTANTIATE_TEST_SUITE_P(
    Skills, ArmyAndThunderSkillTable,
    testing::Values(
        // No room in the caster's army: nobody comes, but the camera looks at his edge and comes back.
        SkillRow{"Magic509", 0, 1, 0, 0, {}, false, {}, 1.4, 1.4, 0, "to,at", -180, 0},
        SkillRow{"Magic524", 1, 1.5f, 0, 0, {}, false, {}, 2.1, 1.4, 0, "to,at", -180, 0},
        // Every bolt in one frame, 0.3 s and a flight after the entry; the end 0.5 s later.
        SkillRow{"Magic510", 0, 1, 10, -1, {24}, false, {}, 1.1, 1.1, 0, "to", -50, 0},
        SkillRow{"Magic510", 2, 1.5f, 30, -1, {24}, false, {}, 1.65, 1.1, 0, "to", -50, 0},
        SkillRow{"Magic511", 0, 1, 5, -1, {100}, false, {}, 1.1, 1.1, 0, "to", -180, 0},
        SkillRow{"Magic511", 2, 1, 15, -1, {100}, false, {}, 1.1, 1.1, 0, "to", -180, 0},
        // Dragons fly 3 s and fade 0.5 s; the heads of each ten segments burn on every frame.
        SkillRow{"Magic512", 0, 1, -1, -1, {80}, true, {}, 4.1, 4.1, 0, "to", -180, 0},
        SkillRow{"Magic512", 3, 1.5f, -1, -1, {80}, true, {}, 6.15, 4.1, 0, "to", -180, 0},
        // Blocks in mid-field, the camera close over it; they outlive the skill.
        SkillRow{"Magic513", 0, 1, -1, -1, {100}, false, {}, 1.03, 1.03, 0, "to", -50, 3},
        SkillRow{"Magic513", 2, 1, -1, -1, {100}, false, {}, 1.03, 1.03, 0, "to", -50, 10}),
    [](const testing::TestParamInfo<SkillRow>& param) { return RowName(param.param); });

class ArmyAndThunderSkillTeardown : public ArmyAndThunderSkillsTest, public testing::WithParamInterface<CutCase>
{
};

TEST_P(ArmyAndThunderSkillTeardown, ADuelEndingDuringTheSkillDropsItsPendingStepsAndItsObject)
{
    CutDuring(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Skills, ArmyAndThunderSkillTeardown,
                         testing::Values(CutCase{"Magic509", 0.5}, CutCase{"Magic509", 1.2}, CutCase{"Magic524", 0.8},
                                         CutCase{"Magic510", 0.4}, CutCase{"Magic510", 0.9}, CutCase{"Magic511", 0.9},
                                         CutCase{"Magic512", 0.5}, CutCase{"Magic512", 2.0, 3},
                                         CutCase{"Magic512", 3.9, 3}, CutCase{"Magic513", 0.4},
                                         CutCase{"Magic513", 0.8}),
                         [](const testing::TestParamInfo<CutCase>& param) { return CutName(param.param); });

TEST_F(ArmyAndThunderSkillsTest, ReinforcementsFillTheRoomLeftKnightsFirstInColumnsOfTen)
{
    StartDuel({{"1", "10", "Magic509_0"}, {"2", "10", "Magic509_1"}, {"3", "10", "Magic524_1"}});
    std::shared_ptr<GeneralInfo> g = Record(1, 95, 100, 48, 50);
    size_t before = War().leftSoliders->size();
    CastSkill("1", 1);
    std::vector<std::shared_ptr<SoldierControl>> men = Added(1, before);
    ASSERT_EQ(men.size(), 7u);
    for (size_t i = 0; i < men.size(); ++i) {
        ASSERT_NE(men[i], nullptr);
        EXPECT_EQ(men[i]->m_isCavalry, i < 2) << i;
        EXPECT_EQ(men[i]->side, 1);
        EXPECT_EQ(MagicScriptKit::PositionOf(men[i]).x, -1000) << i;
        EXPECT_EQ(MagicScriptKit::PositionOf(men[i]).z, 180 - 36 * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(g->KnightCur(), 50);
    EXPECT_EQ(g->SoldierCur(), 100);

    // With no room left nobody comes, and the camera still looks at the edge and comes back.
    before = War().leftSoliders->size();
    const Cast full = CastSkill("1", 1);
    EXPECT_EQ(Added(1, before).size(), 0u);
    EXPECT_EQ(CameraKinds(full), "to,at");
    EXPECT_TRUE(full.ended);

    // The eleventh man starts the next column toward the middle; the other edge's men face the enemy's back.
    Record(1, 0, 100, 0, 0);
    before = War().leftSoliders->size();
    CastSkill("2", 1);
    men = Added(1, before);
    ASSERT_EQ(men.size(), 20u);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[10]).x, -964);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[10]).z, 180);
    const float ownFacing = men[0]->GetEntityObject()->GetTransform()->GetLocalScale().x;

    before = War().leftSoliders->size();
    CastSkill("3", 1);
    men = Added(1, before);
    ASSERT_EQ(men.size(), 20u);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[0]).x, 1000);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[10]).x, 964);
    EXPECT_EQ(men[0]->GetEntityObject()->GetTransform()->GetLocalScale().x, -ownFacing);
}

TEST_F(ArmyAndThunderSkillsTest, ARightCastersReinforcementsComeFromHisEdge)
{
    StartDuel({{"1", "10", "Magic509_0"}});
    Record(2, 0, 10, 0, 0);
    const size_t before = War().rightSoliders->size();
    const Cast cast = CastSkill("1", 2);
    const std::vector<std::shared_ptr<SoldierControl>> men = Added(2, before);
    ASSERT_EQ(men.size(), 10u);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[0]).x, 1000);
    EXPECT_EQ(MagicScriptKit::PositionOf(men[9]).z, 180 - 36 * 9);
    ASSERT_FALSE(cast.camera.empty());
    EXPECT_EQ(cast.camera.front().point.x, 940);
    EXPECT_EQ(cast.camera.back().point.x, 300);
}

TEST_F(ArmyAndThunderSkillsTest, ThunderStrikesEachSoldierAndTheGeneralAtMostOnce)
{
    // The duel's stand-ins never fall, so each stays a target the bolts must not pick twice. The tables are read
    // once per test.
    realSoldiers = false;
    StartDuel({{"1", "10", "Magic510_2"}, {"2", "10", "Magic511_2"}});
    for (const auto& [id, script] : {std::pair{"1", "Magic510_2"}, std::pair{"2", "Magic511_2"}}) {
        SCOPED_TRACE(script);
        NewDuel();
        std::vector<engine::Vector3> soldiers;
        for (const auto& man : *War().rightSoliders) {
            soldiers.push_back(MagicScriptKit::PositionOf(man));
        }
        const engine::Vector3 general = MagicScriptKit::PositionOf(War().rightGeneral);
        const engine::Vector3 centre = War().GetArmyCentrePoint(2);
        const Cast cast = CastSkill(id, 1);
        std::map<std::pair<float, float>, int> struck;
        for (const Hit& hit : cast.hits) {
            ++struck[{hit.point.x, hit.point.z}];
        }
        for (const engine::Vector3& soldier : soldiers) {
            EXPECT_EQ((struck[{soldier.x, soldier.z}]), 1) << soldier.x << " " << soldier.z;
        }
        EXPECT_LE((struck[{general.x, general.z}]), 1);
        const float spread = std::string(script) == "Magic510_2" ? 150 : 100;
        for (const Hit& hit : cast.hits) {
            const bool onMan = struck[{hit.point.x, hit.point.z}] == 1 &&
                               (std::any_of(soldiers.begin(), soldiers.end(),
                                            [&](engine::Vector3 s) { return s.x == hit.point.x && s.z == hit.point.z; }) ||
                                (hit.point.x == general.x && hit.point.z == general.z));
            if (!onMan) {
                EXPECT_LE(std::abs(hit.point.x - centre.x), spread);
                EXPECT_LE(std::abs(hit.point.z - centre.z), 80);
            }
        }
    }
}

TEST_F(ArmyAndThunderSkillsTest, OnlyEveryTenthDragonSegmentStrikes)
{
    StartDuel({{"0", "10", "Magic512_0"}, {"3", "10", "Magic512_3"}});
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        NewDuel();
        const Cast cast = CastSkill(std::to_string(level), 1);
        std::map<int64_t, int> perFrame;
        std::set<float> depths;
        for (const Hit& hit : cast.hits) {
            ++perFrame[hit.frame];
            depths.insert(hit.point.z);
        }
        int most = 0;
        for (const auto& [frame, count] : perFrame) {
            most = std::max(most, count);
        }
        // Ten segments a dragon: as many strikers as dragons. The dragons grow side by side, a segment each in
        // turn, so the strikers of four are the first and the third dragon's.
        EXPECT_EQ(most, level == 0 ? 1 : 4);
        EXPECT_EQ(depths, (level == 0 ? std::set<float>{0} : std::set<float>{-150, 50}));
        // Left dragons fly toward +x.
        EXPECT_GT(cast.hits.back().point.x, cast.hits.front().point.x);
    }
}

TEST_F(ArmyAndThunderSkillsTest, ABlockStrikesOnThreeFramesThenGoesAndOneThatMeetsNobodyStays)
{
    StartDuel({{"1", "10", "Magic513_0"}});
    CastSkill("1", 1, 1, 0);
    const auto blocks = [] {
        size_t count = 0;
        for (engine::GameObject* go : Effects()) {
            count += go->GetComponent<Magic513Block>() != nullptr ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(blocks(), 3u) << "the blocks outlive their skill";
    // A block away from the others, with a fresh enemy soldier on it before every frame.
    const engine::Vector3 at{600, 0, 170};
    engine::GameObject* block = engine::GameObject::Create("Block", ManRoot()->GetTransform());
    block->GetTransform()->SetLocalPosition(at);
    block->AddComponent<Magic513Block>()->Init(1, 1);
    const engine::Ref<engine::GameObject> held = block;
    int struck = 0;
    War().m_magicHitObserver = [&](int, int, engine::Vector3 point, int, bool, bool damaged) {
        struck += damaged && point == at ? 1 : 0;
    };
    for (int frame = 0; frame < 6; ++frame) {
        auto soldier = std::make_shared<SoldierControl>("", 2, engine::Vector3(at.x, at.z, 0), false);
        soldier->CheckLocationState();
        War().AddSolider(2, soldier);
        RunFor(1.0 / 60);
        EXPECT_EQ(static_cast<bool>(held), frame < 2) << frame;
    }
    EXPECT_EQ(struck, 3);
    RunFor(2);
    EXPECT_EQ(blocks(), 3u) << "the blocks that met nobody stay";
}

} // namespace
