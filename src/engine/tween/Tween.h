#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Sequence;
class TweenManager;

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended.
// Numbered for scripts like Ease.
enum class LoopType
{
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
};

// Which clock drives a tween: game time (scaled by Time::timeScale) or real time (ignores the scale).
enum class TimeMode
{
    Scaled = 0,
    Real = 1,
};

// Something that changes over time: a value between two ends, or a Sequence of other tweens. Tweens belong to
// the TweenManager, which advances them once per frame; callers hold Ref<Tween>, which reads as null once the
// tween has completed or been killed. Settings return the tween so they chain:
//     TweenLocalMove(t, {0, 100, 0}, 0.5f)->SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo).OnComplete(done);
// A tween with a target (every adapter sets one) ends quietly, without callbacks, once the target is destroyed.
// Start values are read when the tween starts, after its delay, so a tween placed later in a sequence starts
// from wherever the earlier ones left the value.
class Tween : public Object
{
public:
    ~Tween() override;

    // Default resolves to the manager's default ease now.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: times the tween plays (1 = once); -1 (any negative) loops until killed. Completion comes after the
    // last loop. Inside a sequence an endless child plays once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetTimeMode(TimeMode mode);
    Tween& SetIgnoreTimeScale(bool ignore) { return SetTimeMode(ignore ? TimeMode::Real : TimeMode::Scaled); }
    // The object the tween works on: KillTarget finds the tween by it, and its destruction ends the tween.
    Tween& SetTarget(Object* target);
    // Called once, after the last loop (or when killed with completion).
    Tween& OnComplete(std::function<void()> callback);
    // Called after every change of the value.
    Tween& OnUpdate(std::function<void()> callback);

    // Stops the tween; with complete it first jumps to the end (an endless tween to the end of its current loop)
    // and calls the completion callback. Safe from inside any callback; a no-op on a tween already dead.
    void Kill(bool complete = false);

    Ease GetEase() const { return m_ease; }
    float GetDelay() const { return m_delay; }
    int GetLoops() const { return m_loops; }
    LoopType GetLoopType() const { return m_loopType; }
    TimeMode GetTimeMode() const { return m_timeMode; }
    Object* GetTarget() const { return m_target.Get(); }
    bool HasTarget(const Object* target) const;
    // One loop, without the delay.
    virtual float GetDuration() const = 0;
    // Delay plus every loop; infinity for an endless tween that is not inside a sequence.
    double GetFullDuration() const;
    // Time since the tween began, delay included (for a tween inside a sequence: where the sequence put it).
    double GetElapsed() const { return m_lastTime < 0 ? 0 : m_lastTime; }
    bool IsStarted() const { return m_started; }
    bool IsKilled() const { return m_killed; }
    bool IsNested() const { return m_parent != nullptr; }

protected:
    Tween();

    // Shows the tween at a point of loop `loop` (0-based), `position` 0..1 along the loop after yoyo reversal
    // and before the ease. The first call starts the tween.
    virtual void Apply(int64_t loop, float position) = 0;
    // Called once when the tween dies, before its handle reads as null.
    virtual void OnKilled() {}
    // Adds this tween (and, for a sequence, its children) when its target is `target`, parents first.
    virtual void CollectByTarget(const Object* target, std::vector<Tween*>& out);

    void DestroyNow() override { Kill(false); }

    // Shows the tween at `time` of its own timeline (0 = start of the delay), calls the update callback, and
    // the completion callback when this reaches the end. Sequences drive their children through this.
    void Goto(double time);
    // Last time shown by Goto; negative before the first.
    double LastTime() const { return m_lastTime; }
    // Dies without callbacks.
    void KillQuietly();
    int EffectiveLoops() const;

private:
    friend class Sequence;
    friend class TweenManager;

    struct LoopPoint
    {
        int64_t loop = 0;
        float position = 0;
    };
    LoopPoint PointAt(double active) const;
    void Step(double deltaTime);
    void FireComplete();
    // Shows the end of loop `loop` (an endless tween killed with completion).
    void ShowLoopEnd(int64_t loop);
    bool TargetLost() const { return m_hasTarget && !m_target; }
    void ApplyDefaults(Ease ease, TimeMode mode);

    Ease m_ease = Ease::OutQuad;
    float m_delay = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    TimeMode m_timeMode = TimeMode::Scaled;
    Ref<Object> m_target;
    bool m_hasTarget = false;
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
    Sequence* m_parent = nullptr;
    TweenManager* m_manager = nullptr;

    double m_time = 0;      // a root tween's own clock
    double m_lastTime = -1; // the last time shown
    bool m_started = false;
    bool m_completeFired = false;
    bool m_killing = false;
    bool m_killed = false;
};

} // namespace engine
