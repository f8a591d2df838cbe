#include "skills/SkillCastRecord.h"

#include <cmath>

namespace {

using Record = SkillCastRecord;

const std::vector<std::string> kScripts = {"Magic592", "Magic594", "Magic598", "Magic600",
                                           "Magic605", "Magic606", "Magic607", "Magic610"};

class MagicStrikeScriptsTest : public SkillRecordTest
{
protected:
    MagicStrikeScriptsTest()
    {
        WriteLevels(kScripts, 2);
        std::vector<std::string> effects = {"40002", "40003", "39001", "39002", "39011", "39012", "39013", "39014",
                                            "22001", "47004", "41001", "41005", "41008", "41009", "41010"};
        for (int id = 24001; id <= 24005; ++id) {
            effects.push_back(std::to_string(id));
        }
        for (int id = 48017; id <= 48032; ++id) {
            effects.push_back(std::to_string(id));
        }
        // Each sword's frames are named after its angle step, so a test can tell which id an effect plays.
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>";
        for (const std::string& id : effects) {
            const int sword = std::stoi(id) - 48017;
            const std::string frame = sword >= 0 && sword < 16 ? "k" + std::to_string(sword) : "x0";
            text += "<RECORD Sequence=\"" + id + "\" Type=\"7\" Space=\"0\" Flags=\"0\" Process=\"0\" " +
                    "Directory=\"Magic/Test\" Wait=\"" + frame + "," + frame + "\"/>";
        }
        Write("kqmq2/Config/kq02/Things_Magic.xml", text + "</root>");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
    }

    // The script's template at the level as a skill of a fresh id (with the attack given), the three skills of the
    // fixed combination as "96", "102" and "78", and a probe "P" that ends after half a second; gives the id.
    std::string Duel(const std::string& script, int level, const std::string& attack = "40")
    {
        if (War().m_warScene) {
            // A test of several duels: the last one's field goes first.
            Magic().UnInitialize();
            War().UnInitialize();
            app.RunFrame();
            // The next field is the fixture's own pair, not one the battle would build from these names.
            War().m_generalNameLeft.clear();
            War().m_generalNameRight.clear();
        }
        // A fresh id per duel: a skill's row is read once per id.
        m_id = "c" + std::to_string(++m_duels);
        ProbeSkill::endAfter["P"] = 0.5f;
        StartDuel({{m_id, "10", script + "_" + std::to_string(level), attack},
                   {"96", "0", "Magic594_0"},
                   {"102", "0", "Magic606_0"},
                   {"78", "0", "Magic598_0"},
                   {"P", "0", "Probe"}});
        return m_id;
    }

    // The effects under the man root: what is not a man nor a skill's own object.
    static std::vector<engine::GameObject*> EffectObjects()
    {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* go : Effects()) {
            if (go->GetComponent<MagicItemBase>() == nullptr) {
                found.push_back(go);
            }
        }
        return found;
    }

    std::string m_id;
    int m_duels = 0;

    static engine::Vector3 GeneralAt(int side)
    {
        return MagicScriptKit::PositionOf(side == 1 ? War().leftGeneral : War().rightGeneral);
    }
};

// Where a skill's hits fall.
enum class Around
{
    Centre,       // the enemy army's centre
    EnemyGeneral, // the enemy general
    Between,      // anywhere between the two generals and up to 400 beyond the enemy
};

// One cast of a script at a level by a side: its region hits, general blows, camera calls and end. A count of -1
// is not checked.
struct StrikeCase
{
    const char* script;
    int level;
    int side;
    bool asMember; // started while another skill runs
    int hits;
    std::set<int> regions;
    bool isFire;
    Around around;
    float dx;
    float dz;
    int mostHitsInAFrame;
    double hitSpan; // seconds from the first hit to the last; -1: not checked
    int waits;      // routine waits within the span, each of which may end a frame late
    int cameraMoves;
    bool cameraJumps;
    double endAfterLastHit; // seconds; -1: not checked
};

class StrikesOnTheEnemyCentreAndGeneral : public MagicStrikeScriptsTest, public testing::WithParamInterface<StrikeCase>
{
};

TEST_P(StrikesOnTheEnemyCentreAndGeneral, HitWhatTheScriptSaysEndAndHandTheBattleBack)
{
    const StrikeCase& c = GetParam();
    Duel(c.script, c.level);
    const int enemySide = c.side == 1 ? 2 : 1;
    const engine::Vector3 centre = War().GetArmyCentrePoint(enemySide);
    const engine::Vector3 enemy = GeneralAt(enemySide);
    const engine::Vector3 caster = GeneralAt(c.side);
    if (c.asMember) {
        Magic().SetMagic("P", c.side);
    }
    const Record cast = RecordCast(m_id, c.side);

    ASSERT_FALSE(cast.hits.empty());
    if (c.hits >= 0) {
        EXPECT_EQ(static_cast<int>(cast.hits.size()), c.hits);
    }
    EXPECT_EQ(cast.Regions(), c.regions);
    for (const Record::Hit& hit : cast.hits) {
        EXPECT_EQ(hit.side, c.side);
        EXPECT_EQ(hit.damage, 40);
        EXPECT_EQ(hit.isFire, c.isFire);
        switch (c.around) {
        case Around::Centre:
            EXPECT_LE(std::abs(hit.point.x - centre.x), c.dx) << hit.point.x;
            EXPECT_LE(std::abs(hit.point.z - centre.z), c.dz) << hit.point.z;
            break;
        case Around::EnemyGeneral:
            EXPECT_LE(std::abs(hit.point.x - enemy.x), c.dx) << hit.point.x;
            EXPECT_LE(std::abs(hit.point.z - enemy.z), c.dz) << hit.point.z;
            break;
        case Around::Between: {
            const float far = enemy.x + (enemy.x > caster.x ? 400.0f : -400.0f);
            EXPECT_GE(hit.point.x, std::min(caster.x, far) - 1) << hit.point.x;
            EXPECT_LE(hit.point.x, std::max(caster.x, far) + 1) << hit.point.x;
            EXPECT_LE(std::abs(hit.point.z), c.dz) << hit.point.z;
            break;
        }
        }
    }
    if (c.mostHitsInAFrame >= 0) {
        EXPECT_EQ(cast.MostHitsInAFrame(), c.mostHitsInAFrame);
    }
    if (c.hitSpan >= 0) {
        const double span = cast.hits.back().at.time - cast.hits.front().at.time;
        EXPECT_GE(span, c.hitSpan - 2.5 / 60);
        EXPECT_LE(span, c.hitSpan + (c.waits + 2.5) / 60);
    }
    if (c.endAfterLastHit >= 0) {
        EXPECT_NEAR(cast.end.time - cast.hits.back().at.time, c.endAfterLastHit, 2.5 / 60);
    }
    EXPECT_NEAR(cast.end.time, cast.end.realTime, 1e-6) << "at a time scale of 1 both clocks agree";
    EXPECT_TRUE(cast.generalHits.empty());
    EXPECT_EQ(cast.CameraCalls(true), c.cameraMoves);
    EXPECT_EQ(cast.CameraCalls(false) > 0, c.cameraJumps);
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    EXPECT_EQ(Magic().RunningCount(), 0);
    EXPECT_EQ(cast.left, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StrikesOnTheEnemyCentreAndGeneral,
    testing::Values(
        // Three or five projectiles strike on every frame of their two 0.75 s legs; the camera rides with the
        // first unless the skill joined another; the bursts end it.
        StrikeCase{"Magic592", 0, 1, false, -1, {50}, false, Around::Between, 0, 81, 3, 1.5, 0, 0, true, 0.05},
        StrikeCase{"Magic592", 1, 1, false, -1, {50}, false, Around::Between, 0, 120, 5, 1.5, 0, 0, true, 0.05},
        StrikeCase{"Magic592", 0, 2, false, -1, {50}, false, Around::Between, 0, 81, 3, 1.5, 0, 0, true, 0.05},
        StrikeCase{"Magic592", 1, 1, true, -1, {50}, false, Around::Between, 0, 120, 5, 1.5, 0, 0, false, 0.05},
        // The pillar, then twenty strikes within x 150 and z 80 of the centre; a second after the last strike
        // was let fall the skill ends.
        StrikeCase{"Magic594", 0, 1, false, 21, {50, 150}, false, Around::Centre, 150, 80, 1, 2.9, 24, 1, false, 0.6},
        StrikeCase{"Magic594", 0, 2, false, 21, {50, 150}, false, Around::Centre, 150, 80, 1, 2.9, 24, 1, false, 0.6},
        StrikeCase{"Magic594", 0, 1, true, 21, {50, 150}, false, Around::Centre, 150, 80, 1, 2.9, 24, 1, false, 0.6},
        // The wave runs 944 units at 600 a second, a hit on every frame; its last blow falls on the enemy
        // general's place in the same frame.
        StrikeCase{"Magic598", 0, 1, false, -1, {50}, false, Around::Between, 0, 1, 2, 1.573, 0, 0, true, 0},
        StrikeCase{"Magic598", 0, 2, false, -1, {50}, false, Around::Between, 0, 1, 2, 1.573, 0, 0, true, 0},
        StrikeCase{"Magic598", 0, 1, true, -1, {50}, false, Around::Between, 0, 1, 2, 1.573, 0, 0, false, 0},
        // Four or eight columns burn on every frame for 3 s.
        StrikeCase{"Magic600", 0, 1, false, -1, {100}, true, Around::Centre, 100, 150, 4, 3.0, 0, 1, false, 0},
        StrikeCase{"Magic600", 1, 1, false, -1, {100}, true, Around::Centre, 100, 150, 8, 3.0, 0, 1, false, 0},
        StrikeCase{"Magic600", 1, 2, true, -1, {100}, true, Around::Centre, 100, 150, 8, 3.0, 0, 1, false, 0},
        // The swords' square of 200 at the centre, struck on every frame for 4 s.
        StrikeCase{"Magic606", 0, 1, false, -1, {200}, false, Around::Centre, 0, 0, 1, 4.0, 0, 1, false, 0},
        StrikeCase{"Magic606", 0, 2, true, -1, {200}, false, Around::Centre, 0, 0, 1, 4.0, 0, 1, false, 0},
        // The wall burns at the centre for a second, then the four pillars burn along their spiral.
        StrikeCase{"Magic607", 0, 1, false, -1, {50, 100}, true, Around::Centre, 300, 300, 4, -1, 0, 1, false, 0},
        StrikeCase{"Magic607", 0, 2, false, -1, {50, 100}, true, Around::Centre, 300, 300, 4, -1, 0, 1, false, 0}),
    [](const testing::TestParamInfo<StrikeCase>& param) {
        return std::string(param.param.script) + "Level" + std::to_string(param.param.level) + "Side" +
               std::to_string(param.param.side) + (param.param.asMember ? "Member" : "");
    });

// With the generals 600 apart the fan reaches z 80.4 at level 0, and 59.7 and 119.3 at level 1, at the end of
// a first leg of 0.75 s; the second leg converges on the enemy general in as long.
TEST_F(MagicStrikeScriptsTest, TheFanSpreadsToItsDepthsHalfWayAndConvergesOnTheEnemyGeneral)
{
    struct FanCase
    {
        int level;
        std::vector<float> depths;
    };
    for (const FanCase& c :
         {FanCase{0, {0, 80.385f, -80.385f}}, FanCase{1, {0, 59.674f, -59.674f, 119.347f, -119.347f}}}) {
        Duel("Magic592", c.level);
        const Record cast = RecordCast(m_id, 1);
        ASSERT_FALSE(cast.hits.empty());
        const double first = cast.hits.front().at.realTime;
        for (float depth : c.depths) {
            const auto miss = [depth](const Record::Hit& hit) {
                return std::abs(hit.point.z - depth) + std::abs(hit.point.x);
            };
            const auto reached =
                std::min_element(cast.hits.begin(), cast.hits.end(),
                                 [&](const Record::Hit& a, const Record::Hit& b) { return miss(a) < miss(b); });
            // A projectile's leg may be cut short by the frame in which the first one arrives.
            EXPECT_LT(miss(*reached), 0.05f) << "level " << c.level << " depth " << depth;
            EXPECT_NEAR(reached->at.realTime - first, 0.75, 1.5 / 60) << "level " << c.level;
        }
        const Record::Hit& last = cast.hits.back();
        EXPECT_NEAR(last.point.x, 300, 10);
        EXPECT_NEAR(last.point.z, 0, 2);
        EXPECT_NEAR(last.at.realTime - first, 1.5, 2.5 / 60);
        // The camera rides with the first projectile at depth -100.
        ASSERT_FALSE(cast.camera.empty());
        EXPECT_FLOAT_EQ(cast.camera.front().point.z, -100);
    }
}

// The pillar strikes the centre itself; the twenty strikes then land 0.1 s apart within x 150 and z 80 of it.
TEST_F(MagicStrikeScriptsTest, TwentyStrikesLandATenthOfASecondApartAroundThePillar)
{
    Duel("Magic594", 0);
    const engine::Vector3 centre = War().GetArmyCentrePoint(2);
    const Record cast = RecordCast(m_id, 1);
    ASSERT_EQ(cast.hits.size(), 21u);
    EXPECT_EQ(cast.hits.front().region, 150);
    EXPECT_FLOAT_EQ(cast.hits.front().point.x, centre.x);
    EXPECT_FLOAT_EQ(cast.hits.front().point.z, centre.z);
    for (size_t i = 2; i < cast.hits.size(); ++i) {
        // Each wait of a routine may end a frame late.
        EXPECT_NEAR(cast.hits[i].at.time - cast.hits[i - 1].at.time, 0.1, 2.5 / 60) << i;
    }
    ASSERT_EQ(cast.camera.size(), 1u);
    EXPECT_FLOAT_EQ(cast.camera.front().point.x, centre.x);
    EXPECT_FLOAT_EQ(cast.camera.front().point.z, centre.z);
}

// The wave starts 56 in front of the caster, runs to 400 beyond the enemy general, 944 units in about 1.57 s, and
// its last blow falls on the enemy general's place.
TEST_F(MagicStrikeScriptsTest, TheWaveRunsFromBesideTheCasterToBeyondTheEnemyAndEndsOnHim)
{
    for (int side : {1, 2}) {
        Duel("Magic598", 0);
        const Record cast = RecordCast(m_id, side);
        const float dir = side == 1 ? 1.0f : -1.0f;
        ASSERT_GE(cast.hits.size(), 3u);
        EXPECT_NEAR(cast.hits.front().point.x, dir * (-300 + 56 + 10), 0.5) << side;
        const Record::Hit& wave = cast.hits[cast.hits.size() - 2];
        EXPECT_FLOAT_EQ(wave.point.x, dir * 700) << side;
        EXPECT_FLOAT_EQ(cast.hits.back().point.x, dir * 300) << side;
        EXPECT_EQ(wave.at.frame, cast.hits.back().at.frame);
        EXPECT_NEAR(cast.hits.back().at.time - cast.hits.front().at.time, 944.0 / 600 - 1.0 / 60, 1.5 / 60);
    }
}

// The columns stand at their fixed offsets from the centre: the first four at level 0, all eight at level 1.
TEST_F(MagicStrikeScriptsTest, TheColumnsBurnAtTheirOffsetsFromTheCentre)
{
    const engine::Vector3 offsets[8] = {{-100, 0, -50},  {100, 0, 50}, {-100, 0, 50}, {100, 0, -50},
                                        {-100, 0, -150}, {100, 0, 0},  {-100, 0, 0},  {100, 0, -150}};
    for (int level : {0, 1}) {
        Duel("Magic600", level);
        const engine::Vector3 centre = War().GetArmyCentrePoint(2);
        const Record cast = RecordCast(m_id, 1);
        std::set<std::pair<float, float>> points;
        for (const Record::Hit& hit : cast.hits) {
            points.insert({hit.point.x - centre.x, hit.point.z - centre.z});
        }
        std::set<std::pair<float, float>> expected;
        for (int i = 0; i < (level == 0 ? 4 : 8); ++i) {
            expected.insert({offsets[i].x, offsets[i].z});
        }
        EXPECT_EQ(points, expected) << "level " << level;
    }
}

// At a battle speed of 1.5 the columns' 3 s are real time: 4.5 s of the battle's scaled time.
TEST_F(MagicStrikeScriptsTest, AtTimeScaleOneAndAHalfTheColumnsBurnThreeRealSeconds)
{
    Duel("Magic600", 0);
    const Record cast = RecordCast(m_id, 1, 1.5f);
    ASSERT_FALSE(cast.hits.empty());
    EXPECT_NEAR(cast.hits.back().at.realTime - cast.hits.front().at.realTime, 3.0, 1.5 / 60);
    EXPECT_NEAR(cast.hits.back().at.time - cast.hits.front().at.time, 4.5, 2.5 / 60);
}

// Within 96 of the enemy general all five strikes hurt him by a fifth of the attack (103 gives 20), 0.5 s apart;
// from 96 on the first strike plays and the skill ends without a blow. No soldier is struck either way.
struct ReachCase
{
    float enemyX; // the caster stands at -300
    int strikes;
    double end;
};

class StrikesWithinReachOfTheEnemyGeneral : public MagicStrikeScriptsTest, public testing::WithParamInterface<ReachCase>
{
};

TEST_P(StrikesWithinReachOfTheEnemyGeneral, HurtHimOnceEachAndEndAfterTheLastOrTheFirstOutOfReach)
{
    const ReachCase& c = GetParam();
    Duel("Magic605", 0, "103");
    War().rightGeneral->SetPosition({c.enemyX, 0, 0});
    Magic().SetMagic("P", 1);
    const Record cast = RecordCast(m_id, 1);
    EXPECT_TRUE(cast.hits.empty());
    ASSERT_EQ(static_cast<int>(cast.generalHits.size()), c.strikes);
    for (size_t i = 0; i < cast.generalHits.size(); ++i) {
        EXPECT_EQ(cast.generalHits[i].damage, 20);
        EXPECT_FALSE(cast.generalHits[i].isFire);
        // Each real-time wait may end a frame late.
        EXPECT_NEAR(cast.generalHits[i].at.time, 0.8 + 0.5 * static_cast<double>(i),
                    (static_cast<double>(i) + 2.5) / 60);
    }
    // The probe it joined ends at 0.5 s; the cast's end is the strikes' own.
    EXPECT_NEAR(cast.end.time, c.end, 6.5 / 60);
    EXPECT_TRUE(cast.camera.empty());
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    EXPECT_EQ(cast.left, 0u);
}

INSTANTIATE_TEST_SUITE_P(Scripts, StrikesWithinReachOfTheEnemyGeneral,
                         testing::Values(ReachCase{-210, 5, 2.8}, ReachCase{-204.5f, 5, 2.8}, ReachCase{-204, 0, 0.8},
                                         ReachCase{300, 0, 0.8}),
                         [](const testing::TestParamInfo<ReachCase>& param) {
                             return "EnemyAt" + std::to_string(static_cast<int>(param.param.enemyX * 10) + 3000);
                         });

// The swords' ids follow their angle step: 48017 + k for the sword at 90 - 22.5 k degrees, the four 90 degrees
// apart, one step further every 0.1 s.
TEST_F(MagicStrikeScriptsTest, EachSwordIsTheEffectOfItsAngleStep)
{
    Duel("Magic606", 0);
    const engine::Vector3 centre = War().GetArmyCentrePoint(2);
    Magic().SetMagic(m_id, 1);
    std::vector<int> firstSteps;
    for (int frame = 0; frame < 600 && Magic().RunningCount() > 0; ++frame) {
        app.RunFrame();
        const std::vector<engine::GameObject*> swords = EffectObjects();
        if (swords.empty()) {
            continue;
        }
        ASSERT_EQ(swords.size(), 4u);
        std::set<int> steps;
        for (engine::GameObject* sword : swords) {
            const std::string& anim = sword->GetComponent<AnimationComponent>()->currentAnimation();
            const int k = std::stoi(anim.substr(1, anim.find(',') - 1));
            steps.insert(k);
            const engine::Vector3 expected =
                MagicScriptKit::CirclePoint(centre, 50, 90.0f - 22.5f * static_cast<float>(k));
            const engine::Vector3 at = sword->GetTransform()->GetLocalPosition();
            EXPECT_NEAR(at.x, expected.x, 1e-3);
            EXPECT_NEAR(at.z, expected.z, 1e-3);
        }
        ASSERT_EQ(steps.size(), 4u);
        const int first = *steps.begin();
        EXPECT_EQ(steps, (std::set<int>{first, first + 4, first + 8, first + 12}));
        if (firstSteps.empty() || firstSteps.back() != first) {
            firstSteps.push_back(first);
        }
    }
    ASSERT_GE(firstSteps.size(), 30u);
    for (size_t i = 0; i < firstSteps.size(); ++i) {
        EXPECT_EQ(firstSteps[i], static_cast<int>(i % 4)) << i;
    }
    EXPECT_TRUE(Effects().empty());
}

// The pillars' last hits fall just inside radius 300 of the centre.
TEST_F(MagicStrikeScriptsTest, ThePillarsLastHitsFallJustInsideRadius300)
{
    Duel("Magic607", 0);
    const engine::Vector3 centre = War().GetArmyCentrePoint(2);
    const Record cast = RecordCast(m_id, 1);
    float farthest = 0;
    double wallStart = -1;
    double wallEnd = -1;
    for (const Record::Hit& hit : cast.hits) {
        if (hit.region == 50) {
            farthest = std::max(farthest, (hit.point - centre).Magnitude());
        } else {
            wallStart = wallStart < 0 ? hit.at.realTime : wallStart;
            wallEnd = hit.at.realTime;
        }
    }
    EXPECT_LT(farthest, 300);
    EXPECT_GT(farthest, 290);
    EXPECT_NEAR(wallEnd - wallStart, 1.0, 1.5 / 60) << "the wall burns a second of real time";
}

// The fixed combination starts "96", "102" and "78" at 0.3, 0.8 and 2.8 s and ends right after the last, which
// leaves all three running; they join without moves to the caster, and the battle runs on after the last.
TEST_F(MagicStrikeScriptsTest, TheFixedCombinationStartsItsThreeSkillsAndEndsAt2Point8Seconds)
{
    Duel("Magic610", 0);
    Magic().SetMagic("P", 1);
    Record record;
    Watch(record);
    Magic().SetMagic(m_id, 1);
    std::map<std::string, double> started;
    double ended = -1;
    bool allRunningAtEnd = false;
    for (int frame = 0; frame < 1200 && Magic().RunningCount() > 0; ++frame) {
        app.RunFrame();
        for (const char* id : {"96", "102", "78"}) {
            if (Magic().GetRunningItem(id) && started.count(id) == 0) {
                started[id] = Now().time;
                EXPECT_TRUE(Magic().GetIsNoCameraFollow(id)) << id;
            }
        }
        if (ended < 0 && !Magic().GetRunningItem(m_id)) {
            ended = Now().time;
            allRunningAtEnd =
                Magic().GetRunningItem("96") && Magic().GetRunningItem("102") && Magic().GetRunningItem("78");
        }
    }
    EXPECT_NEAR(started["96"], 0.3, 1.5 / 60);
    EXPECT_NEAR(started["102"], 0.8, 2.5 / 60);
    EXPECT_NEAR(started["78"], 2.8, 3.5 / 60);
    EXPECT_NEAR(ended, 2.8, 3.5 / 60);
    EXPECT_TRUE(allRunningAtEnd);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    // The pillar's and the swords' moves to the enemy; the wave's camera stays still as a member.
    EXPECT_EQ(record.CameraCalls(true), 2);
    EXPECT_EQ(record.CameraCalls(false), 0);
    EXPECT_FALSE(record.hits.empty());
    RunFor(3);
    EXPECT_TRUE(Effects().empty());
}

// A member of the combination that is not a skill is passed over, and the others still start.
TEST_F(MagicStrikeScriptsTest, AMissingMemberOfTheFixedCombinationIsPassedOver)
{
    ProbeSkill::endAfter["P"] = 0.5f;
    m_id = "1";
    StartDuel({{m_id, "10", "Magic610_0"}, {"96", "0", "Magic594_0"}, {"78", "0", "Magic598_0"}});
    const Record cast = RecordCast(m_id, 1);
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    EXPECT_EQ(cast.Regions(), (std::set<int>{50, 150}));
    EXPECT_EQ(cast.left, 0u);
}

// A level beyond a script's arrays is brought into range with one line naming the template.
TEST_F(MagicStrikeScriptsTest, ALevelBeyondTheColumnsArrayBurnsTheLastLevelsColumns)
{
    Write("Army/MagicItems/Magic600_9.prefab.xml",
          "<GameObject name=\"Magic600_9\"><Magic600 m_level=\"9\"/></GameObject>");
    m_id = "9";
    StartDuel({{m_id, "10", "Magic600_9"}});
    const Record cast = RecordCast(m_id, 1);
    EXPECT_EQ(cast.MostHitsInAFrame(), 8);
    EXPECT_EQ(LinesWith(log, "level 9 outside 0..1"), 1u);
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
}

// With no effect rows at all a script still ends and hands the battle back; its hits come from where its
// effects would have been, and the lookup says which rows are missing.
class StrikesWithoutTheirEffects : public MagicStrikeScriptsTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(StrikesWithoutTheirEffects, StillEndAndHandTheBattleBack)
{
    Duel(GetParam(), 0);
    Write("kqmq2/Config/kq02/Things_None.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><root></root>");
    LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_None");
    const Record cast = RecordCast(m_id, 1);
    EXPECT_EQ(Magic().RunningCount(), 0u);
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    EXPECT_GT(LinesWith(log, "魔法模型不存在! key: "), 0u);
    EXPECT_EQ(cast.left, 0u);
}

INSTANTIATE_TEST_SUITE_P(Scripts, StrikesWithoutTheirEffects,
                         testing::Values("Magic592", "Magic594", "Magic598", "Magic600", "Magic605", "Magic606",
                                         "Magic607"));

// A duel that ends during a script: its pending steps are dropped with its object, and nothing strikes after.
class StrikesCutOffByTheDuelsEnd : public MagicStrikeScriptsTest, public testing::WithParamInterface<SkillCutCase>
{
};

TEST_P(StrikesCutOffByTheDuelsEnd, DropTheirPendingStepsAndTheirObject)
{
    const SkillCutCase& c = GetParam();
    CutOffTheDuelDuring(Duel(c.script, 1), c.cutAt);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StrikesCutOffByTheDuelsEnd,
    testing::Values(SkillCutCase{"Magic592", 1.0}, SkillCutCase{"Magic592", 1.8}, SkillCutCase{"Magic594", 1.0},
                    SkillCutCase{"Magic594", 3.0}, SkillCutCase{"Magic598", 1.2}, SkillCutCase{"Magic600", 1.5},
                    SkillCutCase{"Magic605", 0.9}, SkillCutCase{"Magic606", 1.5}, SkillCutCase{"Magic607", 1.5},
                    SkillCutCase{"Magic607", 2.6}, SkillCutCase{"Magic610", 1.0}, SkillCutCase{"Magic610", 2.5}),
    [](const testing::TestParamInfo<SkillCutCase>& param) {
        return std::string(param.param.script) + "At" + std::to_string(static_cast<int>(param.param.cutAt * 10));
    });

// The swords go with the skill's object even when it is destroyed without its end, as the battle's clean-up does.
TEST_F(MagicStrikeScriptsTest, TheSwordsGoWithTheSkillsObject)
{
    Duel("Magic606", 0);
    Magic().SetMagic(m_id, 1);
    RunFor(1.5);
    ASSERT_EQ(EffectObjects().size(), 4u);
    Magic().UnInitialize();
    app.RunFrame();
    EXPECT_TRUE(EffectObjects().empty());
}

} // namespace
