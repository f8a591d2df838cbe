#pragma once

#include "skills/MagicScriptKit.h"
#include "skills/SkillDuelFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a cast did from its start to the end of its last skill: every region hit, general blow and camera call
// with the frame and both clocks, and what was left under the man root afterwards.
struct SkillCastRecord
{
    struct Moment
    {
        int64_t frame = 0;
        double time = 0;     // scaled, from the cast's start
        double realTime = 0; // from the cast's start
    };
    struct Hit
    {
        int side;
        int damage;
        engine::Vector3 point;
        int region;
        bool isFire;
        Moment at;
    };
    struct GeneralHit
    {
        int damage;
        bool isFire;
        Moment at;
    };
    struct CameraCall
    {
        engine::Vector3 point;
        bool isMove; // else a jump
        Moment at;
    };

    std::vector<Hit> hits;
    std::vector<GeneralHit> generalHits;
    std::vector<CameraCall> camera;
    Moment end;
    size_t left = 0;
    std::string stateAfter;

    std::set<int> Regions() const
    {
        std::set<int> regions;
        for (const Hit& hit : hits) {
            regions.insert(hit.region);
        }
        return regions;
    }
    std::map<int64_t, int> HitsPerFrame() const
    {
        std::map<int64_t, int> frames;
        for (const Hit& hit : hits) {
            ++frames[hit.at.frame];
        }
        return frames;
    }
    int MostHitsInAFrame() const
    {
        int most = 0;
        for (const auto& [frame, count] : HitsPerFrame()) {
            most = std::max(most, count);
        }
        return most;
    }
    int CameraCalls(bool isMove) const
    {
        return static_cast<int>(
            std::count_if(camera.begin(), camera.end(), [&](const CameraCall& call) { return call.isMove == isMove; }));
    }
};

// The number of log lines that hold the text.
inline size_t LinesWith(const engine::LogCapture& log, std::string_view text)
{
    const std::vector<std::string> texts = log.Texts();
    return static_cast<size_t>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// A duel cut off while a script runs: the script (its template at a level) and the seconds into the cast.
struct SkillCutCase
{
    const char* script;
    double cutAt;
};

// The duel fixture with a recorder for one cast at a time, and effect rows for every id the given scripts use.
class SkillRecordTest : public SkillDuelTest
{
protected:
    ~SkillRecordTest() override
    {
        Unwatch();
        engine::Time::SetTimeScale(1);
    }

    // Starts recording into `record`; the moments count from now.
    void Watch(SkillCastRecord& record)
    {
        m_startFrame = engine::Time::frameCount();
        m_start = engine::Time::time();
        m_realStart = engine::Time::realtimeSinceStartup();
        War().m_magicHitObserver = [this, &record](int side, int damage, engine::Vector3 point, int region, bool isFire,
                                                   bool) {
            record.hits.push_back({side, damage, point, region, isFire, Now()});
        };
        MagicScriptKit::watch.generalHit = [this, &record](const HumanEntity&, int damage, bool isFire, bool) {
            record.generalHits.push_back({damage, isFire, Now()});
        };
        MagicScriptKit::watch.camera = [this, &record](engine::Vector3 point, bool isMove) {
            record.camera.push_back({point, isMove, Now()});
        };
    }
    static void Unwatch()
    {
        War().m_magicHitObserver = nullptr;
        MagicScriptKit::watch = {};
    }
    SkillCastRecord::Moment Now() const
    {
        return {engine::Time::frameCount() - m_startFrame, engine::Time::time() - m_start,
                engine::Time::realtimeSinceStartup() - m_realStart};
    }

    // Casts the skill for the side and runs until no skill runs, then 3 s more for what fades or flies on.
    SkillCastRecord RecordCast(const std::string& id, int side, float timeScale = 1)
    {
        engine::Time::SetTimeScale(timeScale);
        SkillCastRecord record;
        Watch(record);
        Magic().SetMagic(id, side);
        RunToEnd();
        record.end = Now();
        record.stateAfter = War().state();
        RunFor(3);
        record.left = Effects().size();
        Unwatch();
        return record;
    }

    // Casts the skill for the Left side and ends the duel `cutAt` seconds into it: the skill still runs then, its
    // object goes with the field, and nothing strikes a man or a general afterwards.
    void CutOffTheDuelDuring(const std::string& id, double cutAt)
    {
        int struckAfterEnd = 0;
        bool ended = false;
        War().m_magicHitObserver = [&](int, int, engine::Vector3, int, bool, bool) { struckAfterEnd += ended ? 1 : 0; };
        MagicScriptKit::watch.generalHit = [&](const HumanEntity&, int, bool, bool) {
            struckAfterEnd += ended ? 1 : 0;
        };
        Magic().SetMagic(id, 1);
        RunFor(cutAt);
        const engine::Ref<MagicItemBase> item = Magic().GetRunningItem(id);
        ASSERT_TRUE(item) << "the script still runs at the cut";
        ended = true;
        War().UnInitialize();
        RunFor(6);
        EXPECT_EQ(struckAfterEnd, 0);
        EXPECT_FALSE(item) << "the skill's object is gone with the field";
        Unwatch();
    }

    int64_t m_startFrame = 0;
    double m_start = 0;
    double m_realStart = 0;
};
