#include "skills/SkillDuelFixture.h"

#include "framework/AnimationComponent.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

namespace {

// One call of the battle's region hit during a cast.
struct RegionHit
{
    engine::Vector3 point;
    int region;
    bool isFire;
    int damage;
    int side;
    int64_t frame;
    double time;
    double realTime;
};

// One camera call during a cast: a placement (jump) or a timed move.
struct CameraCall
{
    engine::Vector3 point;
    bool jump;
    double time;
};

// What one cast did, from SetMagic to a few seconds after its last skill ended.
struct CastRecord
{
    std::vector<RegionHit> hits;
    std::vector<CameraCall> camera;
    double start = 0;
    double realStart = 0;
    double scaledEnd = 0;
    double realEnd = 0;
    bool ended = false;
    std::string stateAfter;
    size_t left = 0;
    std::vector<std::string> leftNames;

    // The camera calls after the framework's flight to the caster.
    std::vector<CameraCall> ScriptCamera() const
    {
        return camera.size() > 1 ? std::vector<CameraCall>(camera.begin() + 1, camera.end()) : std::vector<CameraCall>{};
    }
    size_t Count(bool jump) const
    {
        const std::vector<CameraCall> calls = ScriptCamera();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [jump](const CameraCall& c) { return c.jump == jump; }));
    }
    int MostInAFrame() const
    {
        std::map<int64_t, int> frames;
        int most = 0;
        for (const RegionHit& hit : hits) {
            most = std::max(most, ++frames[hit.frame]);
        }
        return most;
    }
};

// The skills of this file, cast in the duel of the skill tests: each script's shipped templates at their levels,
// rows of the test's own with an attack of 40, and effect rows of two one-frame steps (the rising sword's with
// its three turns).
class MagicPieceScriptsTest : public SkillDuelTest
{
protected:
    static constexpr int kAttack = 40;

    MagicPieceScriptsTest()
    {
        CopyContent("Prefabs/Magic/MagicSwordPartical.prefab.xml");
        for (const char* name : {"Magic549", "Magic550", "Magic551", "Magic553", "Magic554", "Magic555", "Magic556",
                                 "Magic557", "Magic559", "Magic561", "Magic562", "Magic566", "Magic567", "Magic585"}) {
            for (const char* suffix : {"", "_1", "_2"}) {
                const std::string path = std::string("Army/MagicItems/") + name + suffix + ".prefab.xml";
                if (std::filesystem::exists(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / path)) {
                    CopyContent(path);
                }
            }
        }
        // Templates whose level lies beyond their script's arrays: they run at the last level.
        for (const auto& [name, level] : {std::pair{"Magic553", 9}, {"Magic561", 7}}) {
            Write(std::string("Army/MagicItems/") + name + "_" + std::to_string(level) + ".prefab.xml",
                  std::string("<GameObject name=\"") + name + "\"><" + name + " m_level=\"" + std::to_string(level) +
                      "\"/></GameObject>");
        }
        WriteEffectRows({});
    }
    ~MagicPieceScriptsTest() override
    {
        War().m_magicHitObserver = nullptr;
        War().m_cameraObserver = nullptr;
        engine::Time::SetTimeScale(1);
    }

    // The effect rows of every sequence the scripts name, two one-frame steps each unless `waits` says otherwise.
    void WriteEffectRows(const std::map<std::string, std::string>& waits)
    {
        std::vector<int> ids = {31001, 31002, 11001, 11002, 32002, 21001, 21002, 19002, 35001, 35002,
                                37001, 37002, 25003, 25006, 45001, 45002, 30001, 30014, 30015, 14001};
        for (int id = 46001; id <= 46016; ++id) {
            ids.push_back(id);
        }
        for (int id = 38001; id <= 38008; ++id) {
            ids.push_back(id);
        }
        for (int id = 23001; id <= 23016; ++id) {
            ids.push_back(id);
        }
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>";
        for (int id : ids) {
            const std::string key = std::to_string(id);
            const auto it = waits.find(key);
            const std::string wait = it != waits.end() ? it->second
                                     : key == "25003"  ? "x0,@turn,x1,@turn,x0,@turn,x1"
                                                       : "x0,x1";
            if (wait == "-") {
                continue;
            }
            text += "<RECORD Sequence=\"" + key + "\" Type=\"7\" Space=\"0\" Flags=\"0\" Process=\"0\" " +
                    "Directory=\"Magic/Test\" Wait=\"" + wait + "\"/>";
        }
        // A sheet of its own for every set of rows: a sheet's text is read once per path.
        const std::string sheet = "Config/kq02/Things_Magic" + std::to_string(++m_sheets);
        Write("kqmq2/" + sheet + ".xml", text + "</root>");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>(sheet);
    }

    // Records the region hits and camera calls from now on into `cast`.
    static void Watch(CastRecord& cast)
    {
        War().m_magicHitObserver = [&cast](int side, int damage, engine::Vector3 point, int region, bool isFire,
                                           bool) {
            cast.hits.push_back({point, region, isFire, damage, side, engine::Time::frameCount(), engine::Time::time(),
                                 engine::Time::realtimeSinceStartup()});
        };
        War().m_cameraObserver = [&cast](engine::Vector3 point, bool jump) {
            cast.camera.push_back({point, jump, engine::Time::time()});
        };
    }

    // A new duel with one row for the template, cast by `side`; runs until no skill runs, then three seconds more
    // for what outlives the skill.
    CastRecord Cast(const std::string& templateName, int side = 1, float timeScale = 1)
    {
        const std::string id = std::to_string(++m_casts);
        StartDuel({{id, "10", templateName, std::to_string(kAttack)}});
        engine::Time::SetTimeScale(timeScale);
        CastRecord cast;
        Watch(cast);
        cast.start = engine::Time::time();
        cast.realStart = engine::Time::realtimeSinceStartup();
        Magic().SetMagic(id, side);
        RunToEnd();
        cast.ended = Magic().RunningCount() == 0;
        cast.scaledEnd = engine::Time::time() - cast.start;
        cast.realEnd = engine::Time::realtimeSinceStartup() - cast.realStart;
        cast.stateAfter = War().state();
        War().m_magicHitObserver = nullptr;
        War().m_cameraObserver = nullptr;
        RunFor(3);
        for (engine::GameObject* go : Effects()) {
            cast.leftNames.push_back(go->GetName());
        }
        cast.left = cast.leftNames.size();
        return cast;
    }

    // The template's skill joins a cast of the probe skill a second into it; recorded until the cast ends.
    CastRecord CastAsComboMember(const std::string& templateName)
    {
        StartDuel({{"1", "0", "Probe"}, {"2", "0", templateName, std::to_string(kAttack)}});
        ProbeSkill::endAfter["1"] = 3;
        Magic().SetMagic("1", 1);
        RunFor(1);
        CastRecord cast;
        Watch(cast);
        Magic().SetMagic("2", 1);
        RunToEnd();
        War().m_magicHitObserver = nullptr;
        War().m_cameraObserver = nullptr;
        return cast;
    }

    static engine::Vector3 EnemyCentre(int side = 1) { return War().GetArmyCentrePoint(side == 1 ? 2 : 1); }

    // The effects under the man root (not the men, not the skills' own objects).
    static std::vector<engine::GameObject*> Pieces()
    {
        std::vector<engine::GameObject*> pieces;
        for (engine::GameObject* go : Effects()) {
            if (go->GetComponent<AnimationComponent>() != nullptr) {
                pieces.push_back(go);
            }
        }
        return pieces;
    }

private:
    int m_casts = 0;
    int m_sheets = 0;
};

// A script at a level, and what its cast must show. A count of -1 is not checked; the ends are measured in
// scaled time from the first or the last region hit.
struct PieceCase
{
    const char* name; // the test's name
    const char* templateName;
    std::map<int, bool> regions; // region size -> fire flag
    int hits;
    int mostInAFrame;
    double endAfterFirstHit;
    double endAfterLastHit;
    int flights; // camera moves after the one to the caster
    int jumps;
    float flightZ; // the depth of every flight of the script
    float timeScale = 1;
};

class MagicPieceScriptTable : public MagicPieceScriptsTest, public testing::WithParamInterface<PieceCase>
{
};

TEST_P(MagicPieceScriptTable, StrikesAsTheLevelSaysEndsAndHandsTheBattleBack)
{
    const PieceCase& c = GetParam();
    const CastRecord cast = Cast(c.templateName, 1, c.timeScale);
    ASSERT_TRUE(cast.ended) << "the skill hangs";
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    std::map<int, bool> regions;
    for (const RegionHit& hit : cast.hits) {
        EXPECT_EQ(hit.side, 1);
        EXPECT_EQ(hit.damage, kAttack);
        const auto [it, fresh] = regions.emplace(hit.region, hit.isFire);
        EXPECT_EQ(it->second, hit.isFire) << "region " << hit.region << " struck with both fire flags";
    }
    EXPECT_EQ(regions, c.regions);
    if (c.hits >= 0) {
        EXPECT_EQ(static_cast<int>(cast.hits.size()), c.hits);
    }
    if (c.mostInAFrame >= 0) {
        EXPECT_EQ(cast.MostInAFrame(), c.mostInAFrame);
    }
    // A routine's wait and a fade may each end a frame late.
    const double lateBy = 2.5 / 60 * c.timeScale; // frames of scaled time
    if (c.endAfterFirstHit >= 0) {
        ASSERT_FALSE(cast.hits.empty());
        EXPECT_NEAR(cast.scaledEnd - (cast.hits.front().time - cast.start), c.endAfterFirstHit, lateBy);
    }
    if (c.endAfterLastHit >= 0) {
        ASSERT_FALSE(cast.hits.empty());
        EXPECT_NEAR(cast.scaledEnd - (cast.hits.back().time - cast.start), c.endAfterLastHit, lateBy);
    }
    EXPECT_NEAR(cast.scaledEnd, cast.realEnd * c.timeScale, 1e-6);
    EXPECT_EQ(static_cast<int>(cast.Count(false)), c.flights);
    if (c.jumps >= 0) {
        EXPECT_EQ(static_cast<int>(cast.Count(true)), c.jumps);
    }
    for (const CameraCall& call : cast.ScriptCamera()) {
        if (!call.jump) {
            EXPECT_FLOAT_EQ(call.point.z, c.flightZ);
            EXPECT_NEAR(call.point.x, EnemyCentre().x, 0.01);
        }
    }
    EXPECT_EQ(cast.left, 0u) << (cast.leftNames.empty() ? "" : cast.leftNames.front());
}

std::string PieceName(const testing::TestParamInfo<PieceCase>& param)
{
    return param.param.name;
}

// Pieces that move through the field: a ring around the caster, projectiles along the line, ice, swords, wings
// and tubs over the enemy army.
INSTANTIATE_TEST_SUITE_P(
    MovingPieces, MagicPieceScriptTable,
    testing::Values(
        // Four or eight pairs burning every frame for the 3 s of the ring's timer, which runs in real time.
        PieceCase{"RingOfFourPairs", "Magic549", {{10, true}}, -1, 4, 3.0, -1, 0, 0, 0},
        PieceCase{"RingOfEightPairs", "Magic549_1", {{10, true}}, -1, 8, 3.0, -1, 0, 0, 0},
        PieceCase{"RingAtOneAndAHalf", "Magic549_1", {{10, true}}, -1, 8, 4.5, -1, 0, 0, 0, 1.5f},
        // Projectiles burning on their way and a last plain hit at the enemy general; the camera follows by jumps.
        PieceCase{"OneProjectile", "Magic550", {{40, true}, {50, false}}, -1, 1, -1, 0, 0, -1, 0},
        PieceCase{"FiveProjectiles", "Magic550_2", {{40, true}, {50, false}}, -1, 5, -1, 0, 0, -1, 0},
        // Two strikes a wave, a jump after each wave; the end when the last ice has faded 1.5 s later.
        PieceCase{"OneWaveOfIce", "Magic551", {{100, false}}, 2, 2, -1, 1.5, 0, 1, 0},
        PieceCase{"ThreeWavesOfIce", "Magic551_2", {{100, false}}, 6, 2, -1, 1.5, 0, 3, 0},
        // Swords flying for their last second; a jump back to the centre at each wave.
        PieceCase{"OneWaveOfSwords", "Magic553", {{50, false}}, -1, 6, -1, 0, 1, 1, -150},
        PieceCase{"ThreeWavesOfSwords", "Magic553_1", {{50, false}}, -1, 10, -1, 0, 1, 3, -150},
        PieceCase{"SwordsBeyondTheirLevels", "Magic553_9", {{50, false}}, -1, 10, -1, 0, 1, 3, -150},
        // Wing columns striking every frame until the common end 3 s after they appear.
        PieceCase{"OneWingColumn", "Magic554", {{30, false}}, -1, 1, 3.0, -1, 1, 0, -150},
        PieceCase{"FiveWingColumns", "Magic554_2", {{30, false}}, -1, 5, 3.0, -1, 1, 0, -150},
        // Tubs checking every frame as they move; the end on the frame the last is gone.
        PieceCase{"OneWaveOfTubs", "Magic555", {{120, false}}, -1, 5, -1, -1, 1, 0, -180},
        PieceCase{"ThreeWavesOfTubs", "Magic555_2", {{120, false}}, -1, -1, -1, -1, 1, 0, -180}),
    PieceName);

// Strikes over the field: rings of fire from the caster, blasts, oxen, falling swords, spears, a hole, carts,
// and figures that freeze the enemy.
INSTANTIATE_TEST_SUITE_P(
    FieldStrikes, MagicPieceScriptTable,
    testing::Values(
        // Eight fires a burst, each burning every frame, gone 0.5 s after it was lit.
        PieceCase{"FourBurstsOfFire", "Magic556", {{10, true}}, -1, 32, 0.8, -1, 0, 0, 0},
        PieceCase{"EightBurstsOfFire", "Magic556_1", {{10, true}}, -1, 40, 1.2, -1, 0, 0, 0},
        // The bursts' waits and the fires' fades run in scaled time: the same 0.8 s of it at one and a half.
        PieceCase{"FireAtOneAndAHalf", "Magic556", {{10, true}}, -1, 32, 0.8, -1, 0, 0, 0, 1.5f},
        // One wide strike per pair; the end when the last pair has faded a second later.
        PieceCase{"ThreeBlastPairs", "Magic557", {{200, false}}, 3, 1, -1, 1.0, 1, 0, -150},
        PieceCase{"SixBlastPairs", "Magic557_1", {{200, false}}, 6, 1, -1, 1.0, 1, 0, -150},
        // Oxen burning every frame of a run of 800 at 200 a second (and up to 25 more with the drift).
        PieceCase{"FourOxen", "Magic559", {{30, true}}, -1, 4, -1, 0, 1, 0, -150},
        PieceCase{"TwelveOxen", "Magic559_2", {{30, true}}, -1, 12, -1, 0, 1, 0, -150},
        // One strike per falling sword; the end when the last has faded.
        PieceCase{"FourSwordsRiseAndFall", "Magic561", {{150, false}}, 4, 1, -1, 0.5, 1, 0, -100},
        PieceCase{"TwelveSwordsRiseAndFall", "Magic561_2", {{150, false}}, 12, 1, -1, 0.5, 1, 0, -100},
        PieceCase{"RisingSwordsBeyondTheirLevels", "Magic561_7", {{150, false}}, 12, 1, -1, 0.5, 1, 0, -100},
        // Short spear animations: the first wave is gone before the second would come, at every level.
        PieceCase{"OneWaveOfSpears", "Magic562", {{150, false}}, 2, 2, -1, 0.33, 1, 1, -150},
        PieceCase{"SpearsEndBeforeTheirLaterWaves", "Magic562_2", {{150, false}}, 2, 2, -1, 0.33, 1, 1, -150},
        // A square at a fixed depth every frame for 3 s.
        PieceCase{"NarrowHole", "Magic566", {{200, false}}, -1, 1, 3.0, -1, 1, 0, -50},
        PieceCase{"WideHole", "Magic566_1", {{300, false}}, -1, 1, 3.0, -1, 1, 0, -50},
        // Carts checking every frame until the first arrives, 2 s after they appear.
        PieceCase{"TwoCarts", "Magic567", {{30, false}}, -1, 2, 2.0, -1, 1, 0, -150},
        PieceCase{"FourCarts", "Magic567_1", {{30, false}}, -1, 4, 2.0, -1, 1, 0, -150},
        // Figures and the freeze: no strike at all.
        PieceCase{"FreezingFigures", "Magic585", {}, 0, 0, -1, -1, 1, 0, -100}),
    PieceName);

// The hits of one frame: the first frame with any, or the frame `index` of those with any.
std::vector<RegionHit> HitsOfFrame(const CastRecord& cast, size_t index = 0)
{
    std::map<int64_t, std::vector<RegionHit>> frames;
    for (const RegionHit& hit : cast.hits) {
        frames[hit.frame].push_back(hit);
    }
    auto it = frames.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(std::min(index, frames.size() - 1)));
    return it->second;
}

constexpr engine::Vector3 kLeftCaster{-300, 0, 0};
constexpr engine::Vector3 kRightCaster{300, 0, 0};

// A template and a number: the cases of the edges that hold at several levels or for both sides.
struct TemplateCase
{
    const char* templateName;
    int value;
};

class MagicPieceScriptLevels : public MagicPieceScriptsTest, public testing::WithParamInterface<TemplateCase>
{
};
class MagicRingLevels : public MagicPieceScriptLevels
{
};
class MagicOxenSides : public MagicPieceScriptLevels
{
};
class MagicHoleLevels : public MagicPieceScriptLevels
{
};
class MagicFigureSides : public MagicPieceScriptLevels
{
};

TEST_P(MagicRingLevels, TheRingsPairsStandEvenlyApartOnARadiusPulsingBetweenFiftyAndAHundredAndFifty)
{
    const auto [templateName, pairs] = GetParam();
    {
        const CastRecord cast = Cast(templateName);
        const std::vector<RegionHit> first = HitsOfFrame(cast);
        ASSERT_EQ(static_cast<int>(first.size()), pairs);
        const double spacing = 2 * std::numbers::pi / pairs;
        for (int k = 1; k < pairs; ++k) {
            const double a0 = std::atan2(first[0].point.z, first[0].point.x - kLeftCaster.x);
            const double ak = std::atan2(first[k].point.z, first[k].point.x - kLeftCaster.x);
            EXPECT_NEAR(std::remainder(ak - a0 - k * spacing, 2 * std::numbers::pi), 0, 1e-3) << k;
        }
        // The radius of each frame: down from 100 to 50 in half a second, up to 150, down to 50 again.
        std::vector<double> radius;
        for (size_t i = 0; i < cast.hits.size(); i += static_cast<size_t>(pairs)) {
            const RegionHit& hit = cast.hits[i];
            radius.push_back(std::hypot(hit.point.x - kLeftCaster.x, hit.point.z - kLeftCaster.z));
        }
        ASSERT_GT(radius.size(), 170u);
        EXPECT_NEAR(radius.front(), 100 - 100.0 / 60, 0.01);
        const auto lowest = [&](size_t from, size_t to) {
            return *std::min_element(radius.begin() + static_cast<std::ptrdiff_t>(from),
                                     radius.begin() + static_cast<std::ptrdiff_t>(to));
        };
        EXPECT_NEAR(lowest(0, 60), 50, 100.0 / 60);
        EXPECT_NEAR(*std::max_element(radius.begin() + 30, radius.begin() + 120), 150, 100.0 / 60);
        EXPECT_NEAR(lowest(120, 175), 50, 100.0 / 60);
        EXPECT_GE(*std::min_element(radius.begin(), radius.end()), 50 - 100.0 / 60);
        EXPECT_LE(*std::max_element(radius.begin(), radius.end()), 150 + 100.0 / 60);
    }
}

TEST_F(MagicPieceScriptsTest, ALeftCastersProjectilesStartMirroredAndTheFirstPastTheEnemyGeneralEndsTheSkill)
{
    const CastRecord cast = Cast("Magic550_2");
    const std::vector<RegionHit> first = HitsOfFrame(cast);
    ASSERT_EQ(first.size(), 5u);
    const engine::Vector3 offsets[] = {{30, 0, 0}, {0, 0, 50}, {0, 0, -50}, {-30, 0, 100}, {-30, 0, -100}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(first[k].point.x, kLeftCaster.x + offsets[k].x + 800.0 / 60, 0.01) << k;
        EXPECT_FLOAT_EQ(first[k].point.z, offsets[k].z) << k;
    }
    const RegionHit& last = cast.hits.back();
    EXPECT_EQ(last.region, 50);
    EXPECT_FALSE(last.isFire);
    EXPECT_FLOAT_EQ(last.point.x, kRightCaster.x);
    for (size_t i = 0; i + 1 < cast.hits.size(); ++i) {
        EXPECT_LE(cast.hits[i].point.x, kRightCaster.x + 200) << i;
    }
    // The first projectile (30 ahead) passes first: in the last frame the others were not moved.
    const std::vector<RegionHit> lastFrame = HitsOfFrame(cast, 1000000);
    EXPECT_EQ(lastFrame.size(), 1u);
}

TEST_F(MagicPieceScriptsTest, ProjectilesOfAComboMemberLeaveTheCameraWhereItIs)
{
    const CastRecord cast = CastAsComboMember("Magic550_2");
    EXPECT_FALSE(cast.hits.empty());
    EXPECT_TRUE(cast.camera.empty());
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_F(MagicPieceScriptsTest, AComboMemberOverTheFieldStillMovesTheCameraItself)
{
    const CastRecord cast = CastAsComboMember("Magic557");
    ASSERT_EQ(cast.camera.size(), 1u);
    EXPECT_FALSE(cast.camera[0].jump);
    EXPECT_FLOAT_EQ(cast.camera[0].point.z, -150);
    EXPECT_EQ(cast.hits.size(), 3u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_F(MagicPieceScriptsTest, IceStandsAroundEachStrikeAndTheCameraJumpsToTheWavesSecondStrike)
{
    StartDuel({{"1", "10", "Magic551_1", std::to_string(kAttack)}});
    CastRecord cast;
    Watch(cast);
    Magic().SetMagic("1", 1);
    for (int frame = 0; frame < 600 && cast.hits.size() < 2; ++frame) {
        app.RunFrame();
    }
    ASSERT_EQ(cast.hits.size(), 2u);
    std::multiset<std::pair<float, float>> ice;
    for (engine::GameObject* go : Pieces()) {
        const engine::Vector3 at = go->GetTransform()->GetLocalPosition();
        ice.insert({at.x, at.z});
    }
    std::multiset<std::pair<float, float>> expected;
    for (const RegionHit& strike : {cast.hits[0], cast.hits[1]}) {
        for (const auto& [dx, dz] : {std::pair{-20, -20}, {20, 20}, {25, -20}, {-25, 20}}) {
            expected.insert({strike.point.x + static_cast<float>(dx), strike.point.z + static_cast<float>(dz)});
        }
    }
    EXPECT_EQ(ice, expected);
    ASSERT_FALSE(cast.camera.empty());
    const CameraCall& jump = cast.camera.back();
    EXPECT_TRUE(jump.jump);
    EXPECT_FLOAT_EQ(jump.point.x, cast.hits[1].point.x);
    EXPECT_FLOAT_EQ(jump.point.z, cast.hits[1].point.z - 100);
    RunToEnd();
    EXPECT_EQ(Magic().RunningCount(), 0u);
}

TEST_F(MagicPieceScriptsTest, SwordsStrikeNothingInTheirFirstSecond)
{
    const CastRecord cast = Cast("Magic553_1");
    std::vector<double> waves;
    for (const CameraCall& call : cast.camera) {
        if (call.jump) {
            waves.push_back(call.time);
        }
    }
    ASSERT_EQ(waves.size(), 3u);
    // The first wave's swords show themselves for a second before the first strike; later waves overlap the
    // flights of the ones before.
    ASSERT_FALSE(cast.hits.empty());
    EXPECT_NEAR(cast.hits.front().time - waves[0], 1.0, 2.5 / 60);
    EXPECT_NEAR(waves[1] - waves[0], 1.2, 1.5 / 60);
    EXPECT_NEAR(waves[2] - waves[1], 1.2, 1.5 / 60);
}

TEST_P(MagicOxenSides, OxenRunFromFourHundredBeforeTheEnemyCentreToFourHundredBeyondIt)
{
    const auto [templateName, side] = GetParam();
    {
        const CastRecord cast = Cast(templateName, side);
        const float c = EnemyCentre(side).x;
        const float toward = side == 1 ? 1.0f : -1.0f;
        const std::vector<RegionHit> first = HitsOfFrame(cast);
        ASSERT_EQ(first.size(), 4u);
        for (const RegionHit& hit : first) {
            const float start = hit.point.x - toward * 200.0f / 60;
            EXPECT_GE(start, c - toward * 400 - 50 - 1e-3f);
            EXPECT_LE(start, c - toward * 400 + 50);
            EXPECT_GE(hit.point.z, -50 - 1);
            EXPECT_LT(hit.point.z, 50 + 1);
        }
        for (const RegionHit& hit : HitsOfFrame(cast, 1000000)) {
            EXPECT_NEAR(hit.point.x, c + toward * 400, 50);
            EXPECT_GE(hit.point.z, -250 - 1e-3);
            EXPECT_LT(hit.point.z, 250);
        }
    }
}

TEST_F(MagicPieceScriptsTest, RisingSwordsRingTheCasterAndTheFallWaitsForTheLastOfThem)
{
    StartDuel({{"1", "10", "Magic561", std::to_string(kAttack)}});
    CastRecord cast;
    Watch(cast);
    Magic().SetMagic("1", 1);
    int64_t risenAway = -1;
    int64_t fallFlight = -1;
    std::vector<engine::Vector3> ring;
    for (int frame = 0; frame < 1200 && Magic().RunningCount() > 0; ++frame) {
        app.RunFrame();
        const std::vector<engine::GameObject*> effects = Pieces();
        if (ring.empty() && effects.size() == 4) {
            for (engine::GameObject* go : effects) {
                ring.push_back(go->GetTransform()->GetLocalPosition());
            }
        }
        if (!ring.empty() && risenAway < 0 && effects.empty()) {
            risenAway = engine::Time::frameCount();
        }
        if (fallFlight < 0 && cast.camera.size() > 1) {
            fallFlight = engine::Time::frameCount();
        }
    }
    ASSERT_EQ(ring.size(), 4u);
    std::set<int> degrees;
    for (const engine::Vector3& at : ring) {
        EXPECT_FLOAT_EQ(at.y, 30);
        EXPECT_NEAR(std::hypot(at.x - kLeftCaster.x, at.z), 50, 1e-3);
        degrees.insert(static_cast<int>(std::lround(std::atan2(at.z, at.x - kLeftCaster.x) * 180 / std::numbers::pi + 360)) % 360);
    }
    EXPECT_EQ(degrees, (std::set<int>{45, 135, 225, 315}));
    EXPECT_GE(fallFlight, risenAway);
    ASSERT_FALSE(cast.hits.empty());
    EXPECT_GT(cast.hits.front().frame, fallFlight);
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_P(MagicHoleLevels, TheHoleStrikesItsSquareAtDepthAHundredWhereverTheEnemyStands)
{
    const char* templateName = GetParam().templateName;
    {
        const CastRecord cast = Cast(templateName);
        ASSERT_FALSE(cast.hits.empty());
        for (const RegionHit& hit : cast.hits) {
            EXPECT_FLOAT_EQ(hit.point.z, 100);
            EXPECT_NEAR(hit.point.x, EnemyCentre().x, 1e-3);
        }
    }
}

TEST_F(MagicPieceScriptsTest, CartsAllStrikeEveryFrameAndArriveTogether)
{
    const CastRecord cast = Cast("Magic567_1");
    std::map<int64_t, std::set<float>> lanes;
    for (const RegionHit& hit : cast.hits) {
        lanes[hit.frame].insert(hit.point.z);
    }
    for (const auto& [frame, z] : lanes) {
        EXPECT_EQ(z, (std::set<float>{-100, -50, 50, 100})) << frame;
    }
    EXPECT_EQ(static_cast<int64_t>(lanes.size()), lanes.rbegin()->first - lanes.begin()->first + 1);
}

TEST_P(MagicFigureSides, TheFiguresAreTheCastingSidesOwnAndStrikeNobody)
{
    std::map<std::string, std::string> waits;
    for (int id = 23001; id <= 23016; ++id) {
        waits[std::to_string(id)] = "f" + std::to_string(id);
    }
    WriteEffectRows(waits);
    const auto [templateName, side] = GetParam();
    const int first = side == 1 ? 23009 : 23001;
    {
        StartDuel({{"1", "10", "Magic585", "0"}});
        CastRecord cast;
        Watch(cast);
        Magic().SetMagic("1", side);
        std::set<std::string> shown;
        for (int frame = 0; frame < 600 && Magic().RunningCount() > 0; ++frame) {
            app.RunFrame();
            for (engine::GameObject* go : Pieces()) {
                if (auto* animation = go->GetComponent<AnimationComponent>()) {
                    shown.insert(animation->currentAnimation());
                }
            }
        }
        std::set<std::string> expected;
        for (int k = 0; k < 8; ++k) {
            expected.insert("f" + std::to_string(first + k));
        }
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(cast.hits.empty());
        War().m_magicHitObserver = nullptr;
        War().m_cameraObserver = nullptr;
        EXPECT_EQ(Magic().RunningCount(), 0u);
    }
}

std::string TemplateCaseName(const testing::TestParamInfo<TemplateCase>& param)
{
    return std::string(param.param.templateName) + "With" + std::to_string(param.param.value);
}

INSTANTIATE_TEST_SUITE_P(Edges, MagicRingLevels,
                         testing::Values(TemplateCase{"Magic549", 4}, TemplateCase{"Magic549_1", 8}), TemplateCaseName);
INSTANTIATE_TEST_SUITE_P(Edges, MagicOxenSides,
                         testing::Values(TemplateCase{"Magic559", 1}, TemplateCase{"Magic559", 2}), TemplateCaseName);
INSTANTIATE_TEST_SUITE_P(Edges, MagicHoleLevels,
                         testing::Values(TemplateCase{"Magic566", 0}, TemplateCase{"Magic566_1", 1}), TemplateCaseName);
INSTANTIATE_TEST_SUITE_P(Edges, MagicFigureSides,
                         testing::Values(TemplateCase{"Magic585", 1}, TemplateCase{"Magic585", 2}), TemplateCaseName);

TEST_F(MagicPieceScriptsTest, ARisingSwordTurnsThreeTimesAndIgnoresAFourthTurn)
{
    WriteEffectRows({{"25003", "x0,@turn,x1,@turn,x0,@turn,x1,@turn,x0"}});
    StartDuel({{"1", "10", "Magic561", std::to_string(kAttack)}});
    CastRecord cast;
    Watch(cast);
    Magic().SetMagic("1", 1);
    // The swords' scales on the last frame before they rise away: the third turn's, flipped sideways only.
    std::vector<engine::Vector3> turned;
    for (int frame = 0; frame < 1200 && Magic().RunningCount() > 0; ++frame) {
        app.RunFrame();
        std::vector<engine::Vector3> standing;
        for (engine::GameObject* go : Pieces()) {
            if (go->GetTransform()->GetLocalPosition().y == 30) {
                standing.push_back(go->GetTransform()->GetLocalScale());
            }
        }
        if (standing.size() == 4) {
            turned = standing;
        }
    }
    ASSERT_EQ(turned.size(), 4u);
    for (const engine::Vector3& scale : turned) {
        EXPECT_FLOAT_EQ(scale.x, -0.4f);
        EXPECT_FLOAT_EQ(scale.y, 0.4f);
        EXPECT_FLOAT_EQ(scale.z, 0.4f);
    }
    EXPECT_EQ(cast.hits.size(), 4u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

class MagicMissingEffects : public MagicPieceScriptsTest, public testing::WithParamInterface<const char*>
{
};

// The effects the pieces' ends wait for are missing: every wait goes on at once.
TEST_P(MagicMissingEffects, NoScriptWaitsForEverOnAnEffectThatCannotBeMade)
{
    std::map<std::string, std::string> none;
    for (int id = 46001; id <= 46016; ++id) {
        none[std::to_string(id)] = "-";
    }
    for (const char* id : {"32002", "19002", "35001", "35002", "25003", "25006", "45001", "45002", "14001", "11001",
                           "37001"}) {
        none[id] = "-";
    }
    WriteEffectRows(none);
    const CastRecord cast = Cast(GetParam());
    EXPECT_TRUE(cast.ended);
    EXPECT_EQ(cast.stateAfter, "WarStatesRunning");
    EXPECT_EQ(cast.left, 0u) << (cast.leftNames.empty() ? "" : cast.leftNames.front());
}

INSTANTIATE_TEST_SUITE_P(Scripts, MagicMissingEffects,
                         testing::Values("Magic550", "Magic551", "Magic553", "Magic556", "Magic557", "Magic559",
                                         "Magic561", "Magic562", "Magic567"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// A duel that ends while a script runs: its pending steps are dropped with its object and the field.
struct CutCase
{
    const char* templateName;
    double cutAt; // seconds of the cast
};

class MagicPieceScriptTeardown : public MagicPieceScriptsTest, public testing::WithParamInterface<CutCase>
{
};

TEST_P(MagicPieceScriptTeardown, ADuelEndingDuringTheSkillLeavesNoStepToRun)
{
    ExpectCutDuelDropsTheSkill(GetParam().templateName, GetParam().cutAt);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MagicPieceScriptTeardown,
    testing::Values(CutCase{"Magic549_1", 1.5}, CutCase{"Magic550_2", 0.9}, CutCase{"Magic551_2", 1.2},
                    CutCase{"Magic553_1", 1.8}, CutCase{"Magic554_2", 1.5}, CutCase{"Magic555_2", 1.5},
                    CutCase{"Magic556_1", 0.8}, CutCase{"Magic557_1", 1.0}, CutCase{"Magic559_2", 2.0},
                    CutCase{"Magic561_2", 1.4}, CutCase{"Magic561_2", 2.3}, CutCase{"Magic562_2", 0.8},
                    CutCase{"Magic566_1", 1.5}, CutCase{"Magic567_1", 1.5}, CutCase{"Magic585", 1.0}),
    [](const testing::TestParamInfo<CutCase>& param) {
        return std::string(param.param.templateName) + "At" + std::to_string(static_cast<int>(param.param.cutAt * 10));
    });

} // namespace
