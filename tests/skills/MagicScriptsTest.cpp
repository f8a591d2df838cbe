#include "skills/SkillCastRecord.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Every region hit a cast makes, with the frame and both clocks.
struct Hit
{
    int side;
    int damage;
    engine::Vector3 point;
    int region;
    bool isFire;
    int64_t frame;
    double time;
    double realTime;
};

// What one cast did, from its start to the end of its last skill.
struct Cast
{
    std::vector<Hit> hits;
    double start = 0;
    double realStart = 0;
    double scaledEnd = 0;
    double realEnd = 0;
    size_t left = 0;
};

class MagicScriptsTest : public SkillCastTest
{
protected:
    MagicScriptsTest()
    {
        WriteTemplates({"Magic504", "Magic505", "Magic506", "Magic507", "Magic508"}, 3);
        std::vector<std::string> effects;
        for (int id = 36004; id <= 36012; ++id) {
            effects.push_back(std::to_string(id));
        }
        for (int id = 44005; id <= 44011; ++id) {
            effects.push_back(std::to_string(id));
        }
        for (int id = 49001; id <= 49008; ++id) {
            effects.push_back(std::to_string(id));
        }
        for (const char* id : {"44001", "44003", "33001", "18002", "18003"}) {
            effects.push_back(id);
        }
        WriteEffects(effects);
    }
    ~MagicScriptsTest() override
    {
        War().m_magicHitObserver = nullptr;
        engine::Time::SetTimeScale(1);
    }

    // Casts the script's template at the level for the Left side and runs until nothing of it is left.
    Cast Run(const std::string& script, int level, float timeScale = 1)
    {
        // A fresh id per cast: the tables are read once per id.
        const std::string id = std::to_string(++m_casts);
        StartDuel({{id, "10", script + "_" + std::to_string(level)}});
        engine::Time::SetTimeScale(timeScale);
        Cast cast;
        War().m_magicHitObserver = [&cast](int side, int damage, engine::Vector3 point, int region, bool isFire, bool) {
            cast.hits.push_back({side, damage, point, region, isFire, engine::Time::frameCount(), engine::Time::time(),
                                 engine::Time::realtimeSinceStartup()});
        };
        const double start = engine::Time::time();
        cast.start = start;
        const double realStart = engine::Time::realtimeSinceStartup();
        cast.realStart = realStart;
        Magic().SetMagic(id, 1);
        RunToEnd();
        cast.scaledEnd = engine::Time::time() - start;
        cast.realEnd = engine::Time::realtimeSinceStartup() - realStart;
        RunFor(3);
        cast.left = Effects().size();
        War().m_magicHitObserver = nullptr;
        return cast;
    }

    static std::set<int> Regions(const Cast& cast)
    {
        std::set<int> regions;
        for (const Hit& hit : cast.hits) {
            regions.insert(hit.region);
        }
        return regions;
    }
    static bool AllFire(const Cast& cast, bool isFire)
    {
        return std::all_of(cast.hits.begin(), cast.hits.end(), [&](const Hit& h) { return h.isFire == isFire; });
    }
    // Every hit within dx and dz of the point.
    static bool AllWithin(const Cast& cast, engine::Vector3 centre, float dx, float dz)
    {
        return std::all_of(cast.hits.begin(), cast.hits.end(), [&](const Hit& h) {
            return std::abs(h.point.x - centre.x) <= dx && std::abs(h.point.z - centre.z) <= dz;
        });
    }
    static engine::Vector3 EnemyCentre() { return War().GetArmyCentrePoint(2); }

private:
    int m_casts = 0;
};

// One cast of a script at a level: what its hits and its end must show. A count of -1 is not checked.
struct ScriptCase
{
    const char* script;
    int level;
    int hits;
    int region;
    bool isFire;
    bool aroundCaster; // else around the enemy army's centre
    float dx;
    float dz;
    int mostHitsInAFrame;
    double endAfterLastHit; // scaled seconds; -1: not checked
};

// The number of hits in each frame that had any.
std::map<int64_t, int> HitsPerFrame(const Cast& cast)
{
    std::map<int64_t, int> frames;
    for (const Hit& hit : cast.hits) {
        ++frames[hit.frame];
    }
    return frames;
}

class MagicScriptTable : public MagicScriptsTest, public testing::WithParamInterface<ScriptCase>
{
};

TEST_P(MagicScriptTable, HitsWhereAndAsOftenAsTheLevelSaysAndLeavesNothingBehind)
{
    const ScriptCase& c = GetParam();
    const Cast cast = Run(c.script, c.level);
    const engine::Vector3 centre = c.aroundCaster ? engine::Vector3(-300, 0, 0) : EnemyCentre();
    ASSERT_FALSE(cast.hits.empty());
    if (c.hits >= 0) {
        EXPECT_EQ(static_cast<int>(cast.hits.size()), c.hits);
    }
    EXPECT_EQ(Regions(cast), std::set<int>{c.region});
    EXPECT_TRUE(AllFire(cast, c.isFire));
    EXPECT_TRUE(AllWithin(cast, centre, c.dx, c.dz));
    for (const Hit& hit : cast.hits) {
        EXPECT_EQ(hit.side, 1);
        EXPECT_EQ(hit.damage, 40);
    }
    const std::map<int64_t, int> frames = HitsPerFrame(cast);
    int most = 0;
    for (const auto& [frame, count] : frames) {
        most = std::max(most, count);
    }
    if (c.mostHitsInAFrame >= 0) {
        EXPECT_EQ(most, c.mostHitsInAFrame);
    }
    if (c.endAfterLastHit >= 0) {
        // Each wait of a routine may end up to a frame late.
        EXPECT_NEAR(cast.scaledEnd - (cast.hits.back().time - cast.start), c.endAfterLastHit, 2.5 / 60);
    }
    EXPECT_NEAR(cast.scaledEnd, cast.realEnd, 1e-6);
    EXPECT_EQ(cast.left, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MagicScriptTable,
    testing::Values(
        // Spouts one per 0.15 s around the enemy, the end 0.15 + 0.5 s after the last.
        ScriptCase{"Magic504", 0, 3, 100, false, false, 100, 80, 1, 0.65},
        ScriptCase{"Magic504", 2, 8, 100, false, false, 100, 80, 1, 0.65},
        // Tubs within the level's range, each bursting once; the end half a second after the last burst.
        ScriptCase{"Magic505", 0, 2, 150, true, false, 80, 80, 1, 0.5},
        ScriptCase{"Magic505", 2, 8, 150, true, false, 200, 200, -1, 0.5},
        // Rolling tubs: a wave of eleven, one more wave per level, each tub checked on every frame it rolls.
        ScriptCase{"Magic506", 0, -1, 80, false, false, 200, 300, 11, -1},
        ScriptCase{"Magic506", 2, -1, 80, false, false, 200, 300, 33, -1},
        // Fires burn on every frame until the end: one hit per fire per frame.
        ScriptCase{"Magic507", 0, -1, 100, true, false, 100, 100, 1, 0},
        ScriptCase{"Magic507", 2, -1, 100, true, false, 100, 100, 5, 0},
        // Blasts around the caster himself, one per 0.1 s.
        ScriptCase{"Magic508", 0, 10, 50, true, true, 80, 80, 1, 0.1},
        ScriptCase{"Magic508", 2, 30, 50, true, true, 200, 200, 1, 0.1}),
    [](const testing::TestParamInfo<ScriptCase>& param) {
        return std::string(param.param.script) + "Level" + std::to_string(param.param.level);
    });

TEST_F(MagicScriptsTest, FiresBurnOnEveryFrameFromTheFirstUntilTheEnd)
{
    const Cast cast = Run("Magic507", 2);
    const std::map<int64_t, int> frames = HitsPerFrame(cast);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(static_cast<int64_t>(frames.size()), frames.rbegin()->first - frames.begin()->first + 1);
    int lit = 0;
    for (const auto& [frame, count] : frames) {
        EXPECT_GE(count, lit) << "a fire went out before the end";
        lit = count;
    }
    EXPECT_EQ(lit, 5);
}

TEST_F(MagicScriptsTest, OneWaveOfRollingTubsEndsBeforeASecondWouldCome)
{
    const Cast one = Run("Magic506", 0);
    const std::map<int64_t, int> frames = HitsPerFrame(one);
    for (const auto& [frame, count] : frames) {
        EXPECT_LE(count, 11);
    }
}

// A duel that ends while a script runs: the battle's field goes with its man root.
class MagicScriptTeardown : public MagicScriptsTest, public testing::WithParamInterface<SkillCutCase>
{
};

TEST_P(MagicScriptTeardown, ADuelEndingDuringTheScriptDropsItsPendingStepsAndItsObject)
{
    const SkillCutCase& c = GetParam();
    StartDuel({{"1", "10", std::string(c.script) + "_2"}});
    CutOffTheDuelDuring("1", c.cutAt);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MagicScriptTeardown,
                         testing::Values(SkillCutCase{"Magic504", 0.6}, SkillCutCase{"Magic504", 1.4},
                                         SkillCutCase{"Magic505", 0.6}, SkillCutCase{"Magic505", 1.5},
                                         SkillCutCase{"Magic506", 0.6}, SkillCutCase{"Magic506", 2.0},
                                         SkillCutCase{"Magic507", 0.6}, SkillCutCase{"Magic507", 2.0},
                                         SkillCutCase{"Magic508", 0.6}, SkillCutCase{"Magic508", 2.0}),
                         [](const testing::TestParamInfo<SkillCutCase>& param) {
                             return std::string(param.param.script) + "At" +
                                    std::to_string(static_cast<int>(param.param.cutAt * 10));
                         });

// At a time scale of 1.5 the real-time timers and the routines' scaled waits drift apart: the half second before
// the tubs' end is real, the spouts' 0.15 s apart are scaled.
TEST_F(MagicScriptsTest, AtTimeScaleOneAndAHalfTimersRunInRealTimeAndRoutinesInScaledTime)
{
    const Cast cast = Run("Magic505", 2, 1.5f);
    ASSERT_FALSE(cast.hits.empty());
    const Hit& last = cast.hits.back();
    EXPECT_NEAR(cast.realEnd - (last.realTime - cast.realStart), 0.5, 1.5 / 60);
    EXPECT_NEAR(cast.scaledEnd - (last.time - cast.start), 0.75, 2.5 / 60);
}

TEST_F(MagicScriptsTest, AtTimeScaleOneAndAHalfASpoutRoutineWaitsInScaledTime)
{
    const Cast cast = Run("Magic504", 2, 1.5f);
    ASSERT_EQ(cast.hits.size(), 8u);
    for (size_t i = 1; i < cast.hits.size(); ++i) {
        EXPECT_NEAR(cast.hits[i].time - cast.hits[i - 1].time, 0.15, 1.6 / 60) << i;
        EXPECT_NEAR(cast.hits[i].realTime - cast.hits[i - 1].realTime, 0.1, 1.1 / 60) << i;
    }
}

} // namespace
