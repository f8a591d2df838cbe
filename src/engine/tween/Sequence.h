#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween, with its own delay, loops, time mode and
// ease (Linear unless set; the ease bends the sequence's clock). Adding a tween takes it from the manager: from
// then on only the sequence plays it, and its own time mode is ignored. Children placed later on the same value
// start from wherever the earlier ones left it. Callbacks run when the sequence passes their time going forward.
// Restart and Incremental loops replay the timeline from its start; Yoyo plays it backwards every other loop.
// Build a sequence in one go: it starts playing in the next tween step, and an empty one ends there.
//     auto seq = Sequence::Create();
//     seq->Append(TweenLocalMoveY(body, 80, 0.4f)).Append(TweenLocalMoveY(body, 0, 0.7f));
//     seq->Insert(0, TweenLocalMoveX(body, -150, 1.1f)).AppendCallback(done); // x over the whole fall
class Sequence final : public Tween
{
public:
    Sequence();
    ~Sequence() override;

    // A new, empty sequence owned by the manager.
    static Ref<Sequence> Create();

    // At the end of the timeline.
    Sequence& Append(const Ref<Tween>& tween);
    // At the start of the most recently added element, to play alongside it.
    Sequence& Join(const Ref<Tween>& tween);
    // At `time` seconds from the start of the timeline; the timeline grows to fit.
    Sequence& Insert(float time, const Ref<Tween>& tween);
    // The same for a tween still being set up: seq->Append(TweenLocalMoveY(t, 0, 1)->SetEase(Ease::InQuad)).
    Sequence& Append(Tween& tween) { return Append(Ref<Tween>(&tween)); }
    Sequence& Join(Tween& tween) { return Join(Ref<Tween>(&tween)); }
    Sequence& Insert(float time, Tween& tween) { return Insert(time, Ref<Tween>(&tween)); }
    // Empty time at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    float GetDuration() const override;
    int GetChildCount() const { return static_cast<int>(m_entries.size()); }

protected:
    void Apply(int64_t loop, float position) override;
    void OnKilled() override;
    void CollectByTarget(const Object* target, std::vector<Tween*>& out) override;

private:
    struct Entry
    {
        double start = 0;
        std::unique_ptr<Tween> tween; // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    std::unique_ptr<Tween> Adopt(const Ref<Tween>& tween);
    bool CanChange() const;
    void AddEntry(double start, std::unique_ptr<Tween> tween, std::function<void()> callback);
    // Brings every child from the current position of the timeline to `position`, in timeline order going forward
    // and in reverse order going back, so children on the same value hand it over correctly.
    void MoveTo(double position);
    // Back to the start for a new loop: children to their start values, callbacks armed again.
    void Rewind();
    double PassEnd(int64_t loop) const;
    double PassStart(int64_t loop) const;

    std::vector<Entry> m_entries; // by start time, ties in the order they were added
    double m_intervalEnd = 0;
    double m_lastStart = 0;
    double m_position = 0;
    int64_t m_renderLoop = 0;
    int m_moving = 0;
};

} // namespace engine
