#include "engine/core/Transform.h"
#include "skills/SkillCastFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Fireballs, lights on the enemy general, drops, a fixed combination, homing arrows and falling stones.
class FireLightAndStoneSkillsTest : public SkillCastTest
{
protected:
    FireLightAndStoneSkillsTest()
    {
        realSoldiers = true;
        WriteLevels({"Magic526", "Magic537", "Magic540", "Magic543", "Magic544"}, 1);
        WriteLevels({"Magic546", "Magic548"});
        WriteEffects({"28001", "28002", "28003", "28004", "28005", "28011", "15008", "42001", "42002", "42003",
                      "42004", "29001", "29002", "20002"});
    }

    // The arrows in flight: looping animations under the man root at arrow height.
    static std::vector<engine::GameObject*> Arrows()
    {
        std::vector<engine::GameObject*> arrows;
        for (engine::GameObject* go : Effects()) {
            if (go->GetTransform()->GetLocalPosition().y == 30) {
                arrows.push_back(go);
            }
        }
        return arrows;
    }
};

class FireLightAndStoneSkillTable : public FireLightAndStoneSkillsTest, public testing::WithParamInterface<SkillRow>
{
};

TEST_P(FireLightAndStoneSkillTable, StrikesShowsAndEndsAsTheLevelSays)
{
    const SkillRow& row = GetParam();
    Check(row, Run(row.script, row.level, row.timeScale));
}

const std::vector<int> kLightStrikes = {6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// Times: the camera starts at the caster (-300, 0, 0); flights take at most 0.3 s of real time. The skills'
// attack is 40.
INSTANTIATE_TEST_SUITE_P(
    Skills, FireLightAndStoneSkillTable,
    testing::Values(
        // Dragon at 1 s, flames from 2.5 s, ten fireballs from 3.8 s each a burning blow as it lands.
        SkillRow{"Magic526", 0, 1, 10, -1, {100}, true, {}, 5.3, 5.3, 22, "to", -180, 0},
        // The dragon's timers and the flight are real, the flames and fireballs scaled.
        SkillRow{"Magic526", 0, 1.5f, 10, -1, {100}, true, {}, 6.7, 4.467, 22, "to", -180, 0},
        // Two halves on the enemy general; the end when the light has faded.
        SkillRow{"Magic537", 0, 1, 0, 0, {}, false, {20, 20}, 1.9, 1.9, 3, "to", 0, 0},
        // Twenty drops 0.1 s apart with the camera shaking at the field's depth.
        SkillRow{"Magic540", 0, 1, 20, -1, {150}, false, {}, 2.6, 2.6, 20, "to,place", -180, 0},
        // A sixth, then ten twelfths, then the closing flash's fade.
        SkillRow{"Magic543", 0, 1, 0, 0, {}, false, kLightStrikes, 2.6, 2.6, 13, "to", -50, 0},
        // A combination whose members are not in the table ends after its last wait all the same.
        SkillRow{"Magic544", 0, 1, 0, 0, {}, false, {}, 3.3, 3.3, 3, "", 0, 0},
        // Arrows strike the men before the enemy general or end at him; the camera follows at depth -100.
        SkillRow{"Magic546", 0, 1, -1, -1, {50}, true, {}, -1, -1, 0, "place", -100, 0},
        SkillRow{"Magic546", 2, 1, -1, -1, {50}, true, {}, -1, -1, 0, "place", -100, 0},
        // One stone on the enemy general, or several over his army.
        SkillRow{"Magic548", 0, 1, 1, -1, {150}, false, {}, -1, -1, 0, "to", -50, 0},
        SkillRow{"Magic548", 1, 1, 5, -1, {150}, false, {}, -1, -1, 0, "to", -150, 0},
        SkillRow{"Magic548", 2, 1, 10, -1, {150}, false, {}, -1, -1, 0, "to", -150, 0}),
    [](const testing::TestParamInfo<SkillRow>& param) { return RowName(param.param); });

class FireLightAndStoneSkillTeardown : public FireLightAndStoneSkillsTest, public testing::WithParamInterface<CutCase>
{
};

TEST_P(FireLightAndStoneSkillTeardown, ADuelEndingDuringTheSkillDropsItsPendingStepsAndItsObject)
{
    CutDuring(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Skills, FireLightAndStoneSkillTeardown,
    testing::Values(CutCase{"Magic526", 1.2, 0}, CutCase{"Magic526", 3.0, 0}, CutCase{"Magic526", 4.3, 0},
                    CutCase{"Magic537", 0.5, 0}, CutCase{"Magic537", 1.3, 0}, CutCase{"Magic540", 1.2, 0},
                    CutCase{"Magic543", 1.2, 0}, CutCase{"Magic543", 2.3, 0}, CutCase{"Magic544", 1.0, 0},
                    CutCase{"Magic546", 0.5}, CutCase{"Magic546", 1.0}, CutCase{"Magic548", 0.7},
                    CutCase{"Magic548", 1.6}),
    [](const testing::TestParamInfo<CutCase>& param) { return CutName(param.param); });

TEST_F(FireLightAndStoneSkillsTest, TheExplosionsOfAFireballAllStepOneWayFromWhereItLands)
{
    StartDuel({{"1", "10", "Magic526_0"}});
    War().SetCameraPosition(MagicScriptKit::PositionOf(War().leftGeneral));
    Cast cast;
    Watch(cast);
    Magic().SetMagic("1", 1);
    // Every place on the ground where an effect stood.
    std::set<std::pair<float, float>> ground;
    for (int frame = 0; frame < 600 && Magic().RunningCount() > 0; ++frame) {
        app.RunFrame();
        for (engine::GameObject* go : Effects()) {
            const engine::Vector3 at = go->GetTransform()->GetLocalPosition();
            if (at.y == 0) {
                ground.insert({at.x, at.z});
            }
        }
    }
    StopWatching();
    ASSERT_EQ(cast.hits.size(), 10u);
    for (const Hit& hit : cast.hits) {
        std::set<float> steps;
        for (const auto& [x, z] : ground) {
            if (z == hit.point.z && std::abs(x - hit.point.x) <= 30.5f) {
                steps.insert(x - hit.point.x);
            }
        }
        // Both kinds at the point itself, then three more of the first kind 10 apart, all the same way.
        const float s = steps.count(10) == 1 ? 10 : -10;
        EXPECT_EQ(steps, (std::set<float>{0, s, 2 * s, 3 * s})) << hit.point.x << " " << hit.point.z;
    }
}

TEST_F(FireLightAndStoneSkillsTest, TheCombinationStartsItsThreeSkillsAsMembersOfItsCast)
{
    StartDuel({{"1", "10", "Magic544_0"}, {"25", "0"}, {"108", "0"}, {"43", "0"}});
    const Cast cast = CastSkill("1", 1);
    ASSERT_EQ(ProbeSkill::entries.size(), 3u);
    const char* ids[] = {"25", "108", "43"};
    const double at[] = {0.3, 2.3, 3.3};
    // The combination's own entry is the frame after the cast's start.
    const double entry = cast.start + 1.0 / 60;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ProbeSkill::entries[i].id, ids[i]);
        EXPECT_TRUE(ProbeSkill::entries[i].noCameraFollow);
        EXPECT_NEAR(ProbeSkill::entries[i].enteredAt - entry, at[i], 2.5 / 60) << ids[i];
    }
    EXPECT_TRUE(cast.hits.empty());
    EXPECT_TRUE(cast.camera.empty());
}

TEST_F(FireLightAndStoneSkillsTest, MembersOfACombinationMoveTheCameraButDoNotShakeOrFollowWithIt)
{
    StartDuel({{"1", "10", "Magic544_0"}, {"25", "0", "Magic540_0"}, {"108", "0", "Magic546_0"}});
    const Cast cast = CastSkill("1", 1);
    EXPECT_TRUE(cast.ended);
    EXPECT_EQ(cast.stateAtEnd, "WarStatesRunning");
    EXPECT_EQ(CameraKinds(cast), "to");
    EXPECT_EQ(Regions(cast), (std::set<int>{50, 150}));
}

TEST_F(FireLightAndStoneSkillsTest, ArrowsShareTheAttackAndTheCameraFollowsFromTheFourth)
{
    StartDuel({{"1", "10", "Magic546_2"}});
    const Cast cast = CastSkill("1", 1);
    for (const Hit& hit : cast.hits) {
        EXPECT_EQ(hit.damage, 40 / 11);
    }
    ASSERT_FALSE(cast.camera.empty());
    // The fourth arrow leaves 0.3 + 0.3 s after the entry, the frame after the start.
    EXPECT_GE(cast.camera.front().time - cast.start, 0.6 + 1.0 / 60 - 1e-6);
    EXPECT_LT(cast.camera.front().time - cast.start, 0.6 + 3.0 / 60);
}

TEST_F(FireLightAndStoneSkillsTest, ALeftCastersArrowsAreMirrored)
{
    StartDuel({{"1", "10", "Magic546_0"}});
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        NewDuel();
        War().SetCameraPosition(MagicScriptKit::PositionOf(side == 1 ? War().leftGeneral : War().rightGeneral));
        Magic().SetMagic("1", side);
        RunFor(0.5);
        const std::vector<engine::GameObject*> arrows = Arrows();
        ASSERT_FALSE(arrows.empty());
        for (engine::GameObject* arrow : arrows) {
            EXPECT_FLOAT_EQ(arrow->GetTransform()->GetLocalScale().x, side == 1 ? -0.4f : 0.4f);
        }
        RunToEnd();
        RunFor(1);
    }
}

TEST_F(FireLightAndStoneSkillsTest, OneStoneFallsOnTheEnemyGeneralAtTheFirstLevelAndSeveralOnHisArmyAbove)
{
    StartDuel({{"0", "10", "Magic548_0"}, {"1", "10", "Magic548_1"}, {"2", "10", "Magic548_2"}});
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        NewDuel();
        const engine::Vector3 general = MagicScriptKit::PositionOf(War().rightGeneral);
        const engine::Vector3 centre = War().GetArmyCentrePoint(2);
        const Cast cast = CastSkill(std::to_string(level), 1);
        ASSERT_EQ(cast.hits.size(), level == 0 ? 1u : level == 1 ? 5u : 10u);
        for (size_t i = 0; i < cast.hits.size(); ++i) {
            const Hit& hit = cast.hits[i];
            if (level == 0) {
                EXPECT_EQ(hit.point.x, general.x);
                EXPECT_EQ(hit.point.z, general.z - 10);
            } else {
                EXPECT_LE(std::abs(hit.point.x - centre.x), 100);
                EXPECT_LE(std::abs(hit.point.z - centre.z), 100);
            }
            if (i > 0) {
                EXPECT_NEAR(hit.time - cast.hits[i - 1].time, 0.2, 1.5 / 60);
            }
        }
        // No end while the last stone still falls or fades.
        EXPECT_GE(cast.scaledEnd - (cast.hits.back().time - cast.start), 0.5);
        EXPECT_EQ(cast.camera.front().point.x, level == 0 ? general.x : centre.x);
    }
}

} // namespace
