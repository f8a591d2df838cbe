#pragma once

#include "battle/SoldierControl.h"
#include "skills/MagicScriptKit.h"
#include "skills/SkillDuelFixture.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

// One cast of a script at a level and what it must show. A count or time of -1 is not checked.
struct SkillRow
{
    const char* script;
    int level;
    float timeScale;
    int hits;    // region hit checks
    int landed;  // of them, those that reached someone
    std::set<int> regions;
    bool isFire;
    std::vector<int> generalHits; // the damage of each direct hit on the enemy general, in order
    double scaledEnd;             // seconds from the cast's start, each clock
    double realEnd;
    int waits;          // routine waits before the end: each may end a frame late
    const char* camera; // the kinds of the script's camera steps, as SkillCastTest::CameraKinds gives them
    float cameraZ;      // the depth of its first camera step
    size_t left;        // objects under the man root 3 s after the end
};

// A skill cast watched from its start until nothing of it runs: every region hit with both clocks, every direct
// hit on a general, every camera step a script takes, and what is left under the man root a while after.
// A duel that ends while a script runs, `cutAt` seconds into its cast: the battle's field goes with its man root.
struct CutCase
{
    const char* script;
    double cutAt;
    int level = 2;
};

// Test names of the rows.
inline std::string CutName(const CutCase& c)
{
    return std::string(c.script) + "Level" + std::to_string(c.level) + "At" +
           std::to_string(static_cast<int>(c.cutAt * 10));
}
inline std::string RowName(const SkillRow& row)
{
    return std::string(row.script) + "Level" + std::to_string(row.level) + (row.timeScale != 1 ? "Faster" : "");
}

class SkillCastTest : public SkillDuelTest
{
public:
    struct Hit
    {
        int side;
        int damage;
        engine::Vector3 point;
        int region;
        bool isFire;
        bool damaged;
        int64_t frame;
        double time;
        double realTime;
    };
    struct CameraStep
    {
        std::string kind;
        engine::Vector3 point;
        double time;
    };
    struct Cast
    {
        std::vector<Hit> hits;
        std::vector<int> generalHits;
        std::vector<CameraStep> camera;
        double start = 0;
        double realStart = 0;
        double scaledEnd = 0;
        double realEnd = 0;
        bool ended = false;
        std::string stateAtEnd;
        size_t left = 0;
    };

protected:

    ~SkillCastTest() override
    {
        StopWatching();
        engine::Time::SetTimeScale(1);
    }

    // Whether casts strike soldiers of the battle's own (FieldSoldiers) rather than the duel's stand-ins.
    bool realSoldiers = false;

    // Starts watching `cast` from now.
    void Watch(Cast& cast)
    {
        War().m_magicHitObserver = [&cast](int side, int damage, engine::Vector3 point, int region, bool isFire,
                                           bool damaged) {
            cast.hits.push_back({side, damage, point, region, isFire, damaged, engine::Time::frameCount(),
                                 engine::Time::time(), engine::Time::realtimeSinceStartup()});
        };
        MagicScriptKit::generalHitObserver = [&cast](int damage) { cast.generalHits.push_back(damage); };
        MagicScriptKit::cameraObserver = [&cast](const std::string& kind, engine::Vector3 point) {
            cast.camera.push_back({kind, point, engine::Time::time()});
        };
        cast.start = engine::Time::time();
        cast.realStart = engine::Time::realtimeSinceStartup();
    }
    static void StopWatching()
    {
        War().m_magicHitObserver = nullptr;
        MagicScriptKit::generalHitObserver = nullptr;
        MagicScriptKit::cameraObserver = nullptr;
    }

    // The duel's soldiers become the battle's own, on the same places and in the grid, so that skill hits land
    // on them (and kill them: a foot soldier has one life).
    static void FieldSoldiers()
    {
        for (const auto& list : {War().leftSoliders, War().rightSoliders}) {
            for (auto& man : *list) {
                if (dynamic_cast<SoldierControl*>(man.get()) != nullptr) {
                    continue;
                }
                const engine::Vector3 at = MagicScriptKit::PositionOf(man);
                auto soldier = std::make_shared<SoldierControl>("", man->side, engine::Vector3(at.x, at.z, 0), false);
                soldier->CheckLocationState();
                engine::Object::Destroy(man->GetEntityObject());
                man = soldier;
            }
        }
    }

    // The objects under the man root that are neither men nor what men carry.
    static size_t LeftOver()
    {
        size_t left = 0;
        for (engine::GameObject* go : Effects()) {
            bool isMan = false;
            for (const auto& list : {War().leftSoliders, War().rightSoliders}) {
                for (const auto& man : *list) {
                    isMan = isMan || man->GetEntityObject() == go;
                }
            }
            left += isMan ? 0 : 1;
        }
        return left;
    }

    // Casts the skill `id` of the table for `side` with the camera already at the caster, runs it to its end and
    // `after` seconds more.
    Cast CastSkill(const std::string& id, int side, float timeScale = 1, double after = 3)
    {
        if (realSoldiers) {
            FieldSoldiers();
        }
        War().SetCameraPosition(MagicScriptKit::PositionOf(side == 1 ? War().leftGeneral : War().rightGeneral));
        engine::Time::SetTimeScale(timeScale);
        Cast cast;
        Watch(cast);
        Magic().SetMagic(id, side);
        RunToEnd();
        cast.ended = Magic().RunningCount() == 0;
        cast.stateAtEnd = War().state();
        cast.scaledEnd = engine::Time::time() - cast.start;
        cast.realEnd = engine::Time::realtimeSinceStartup() - cast.realStart;
        RunFor(after);
        cast.left = LeftOver();
        StopWatching();
        return cast;
    }

    // Casts the script's template at the level as the only skill of the table; the tables are read once per
    // test, so a test that casts several skills puts them all in one table and calls NewDuel between casts.
    Cast Run(const std::string& script, int level, float timeScale = 1, int side = 1)
    {
        StartDuel({{"1", "10", script + "_" + std::to_string(level)}});
        return CastSkill("1", side, timeScale);
    }

    static std::set<int> Regions(const Cast& cast)
    {
        std::set<int> regions;
        for (const Hit& hit : cast.hits) {
            regions.insert(hit.region);
        }
        return regions;
    }
    static size_t Landed(const Cast& cast)
    {
        size_t landed = 0;
        for (const Hit& hit : cast.hits) {
            landed += hit.damaged ? 1 : 0;
        }
        return landed;
    }
    // The kinds of the camera steps in order, repeats of one kind counted once: "to,at".
    static std::string CameraKinds(const Cast& cast)
    {
        std::string kinds;
        std::string last;
        for (const CameraStep& step : cast.camera) {
            if (step.kind != last) {
                kinds += (kinds.empty() ? "" : ",") + step.kind;
                last = step.kind;
            }
        }
        return kinds;
    }

    // The row's checks on its cast; every cast must end and hand the battle back.
    static void Check(const SkillRow& row, const Cast& cast)
    {
        EXPECT_TRUE(cast.ended);
        EXPECT_EQ(cast.stateAtEnd, "WarStatesRunning");
        if (row.hits >= 0) {
            EXPECT_EQ(static_cast<int>(cast.hits.size()), row.hits);
        }
        if (row.landed >= 0) {
            EXPECT_EQ(static_cast<int>(Landed(cast)), row.landed);
        }
        EXPECT_EQ(Regions(cast), row.regions);
        for (const Hit& hit : cast.hits) {
            EXPECT_EQ(hit.isFire, row.isFire);
            EXPECT_EQ(hit.side, 1);
        }
        EXPECT_EQ(cast.generalHits, row.generalHits);
        // Each timer, flight and wait may end up to a frame late.
        const double late = (4.5 + row.waits) / 60;
        if (row.scaledEnd >= 0) {
            EXPECT_NEAR(cast.scaledEnd, row.scaledEnd, late);
        }
        if (row.realEnd >= 0) {
            EXPECT_NEAR(cast.realEnd, row.realEnd, late);
        }
        EXPECT_EQ(CameraKinds(cast), row.camera);
        if (!cast.camera.empty()) {
            EXPECT_FLOAT_EQ(cast.camera.front().point.z, row.cameraZ);
        }
        EXPECT_EQ(cast.left, row.left);
    }

    // After the cut nothing strikes, no callback reaches the skill, and its object is gone with the field.
    void CutDuring(const CutCase& c)
    {
        StartDuel({{"1", "10", std::string(c.script) + "_" + std::to_string(c.level)}});
        if (realSoldiers) {
            FieldSoldiers();
        }
        int hitsAfterEnd = 0;
        bool ended = false;
        War().m_magicHitObserver = [&](int, int, engine::Vector3, int, bool, bool) { hitsAfterEnd += ended ? 1 : 0; };
        MagicScriptKit::generalHitObserver = [&](int) { hitsAfterEnd += ended ? 1 : 0; };
        Magic().SetMagic("1", 1);
        RunFor(c.cutAt);
        const engine::Ref<MagicItemBase> item = Magic().GetRunningItem("1");
        ASSERT_TRUE(item) << "the script still runs at the cut";
        ended = true;
        War().UnInitialize();
        RunFor(4);
        EXPECT_EQ(hitsAfterEnd, 0);
        EXPECT_FALSE(item) << "the skill's object is gone with the field";
        StopWatching();
    }
};
