/*
 * Plays child tweens and callbacks on one timeline, itself a tween. While it is built, Adopt takes
 * each child from the TweenManager and AddEntry keeps the entries sorted by start time. During
 * play, Apply turns a loop and position into a timeline time, finishes the loops passed over, and
 * has MoveTo bring the children there through their Goto. m_position and m_renderLoop remember how
 * far play has got, so each step knows its direction. Ending the sequence ends its children too.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sequence::Sequence() = default;
Sequence::~Sequence() = default;

Ref<Sequence> Sequence::Create()
{
    Ref<Sequence> seq = TweenManager::Instance().Add(std::make_unique<Sequence>());
    // The children have eases of their own; a curve here would bend their time as well.
    seq->SetEase(Ease::Linear);
    return seq;
}

bool Sequence::CanChange() const
{
    if (IsKilled()) {
        Log::Error("Sequence: cannot add to a sequence that has ended");
        return false;
    }
    // MoveTo is iterating over m_entries at this point, and an insertion could invalidate its
    // iterators.
    if (m_moving > 0) {
        Log::Error("Sequence: cannot add to a sequence from inside its own playing");
        return false;
    }
    return true;
}

std::unique_ptr<Tween> Sequence::Adopt(const Ref<Tween>& tween)
{
    Tween* t = tween.Get();
    if (t == nullptr || t->IsKilled()) {
        Log::Error("Sequence: cannot add a tween that has ended");
        return nullptr;
    }
    if (t->IsNested()) {
        Log::Error("Sequence: a tween can belong to one sequence only");
        return nullptr;
    }
    // Goes up through the parents as well: adopting an ancestor would make a sequence own itself
    // through its child.
    for (const Tween* s = this; s != nullptr; s = s->m_parent) {
        if (s == t) {
            Log::Error("Sequence: cannot add a sequence to itself");
            return nullptr;
        }
    }
    // Detaching comes after the other checks, so a tween refused by them stays with the manager.
    std::unique_ptr<Tween> owned = t->m_manager != nullptr ? t->m_manager->Detach(t) : nullptr;
    if (!owned) {
        Log::Error("Sequence: the tween is not held by the tween manager");
        return nullptr;
    }
    owned->m_parent = this;
    // From now on it runs on the sequence's clock, wherever it had got to on its own.
    owned->m_lastTime = -1;
    // The -1 above lies before any local time MoveTo asks for, so even time 0 counts as a move
    // forward. Clearing this flag lets a completion run on the sequence's clock.
    owned->m_completeFired = false;
    return owned;
}

void Sequence::AddEntry(double start, std::unique_ptr<Tween> tween, std::function<void()> callback)
{
    // Negative, infinite and NaN times all end up inside the timeline, which the sorting relies
    // on.
    start = std::isfinite(start) ? std::max(0.0, start) : 0.0;
    // After every entry that starts at the same time or earlier, so ties keep the order of adding.
    auto at = std::upper_bound(m_entries.begin(), m_entries.end(), start,
                               [](double s, const Entry& e) { return s < e.start; });
    Entry entry;
    entry.start = start;
    entry.tween = std::move(tween);
    entry.callback = std::move(callback);
    m_entries.insert(at, std::move(entry));
    // Callbacks count too: a Join after AppendCallback starts at the callback's time.
    // AppendInterval leaves this value alone.
    m_lastStart = start;
}

Sequence& Sequence::Append(const Ref<Tween>& tween)
{
    if (CanChange()) {
        double start = GetDuration();
        if (auto owned = Adopt(tween)) {
            AddEntry(start, std::move(owned), nullptr);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Ref<Tween>& tween)
{
    if (CanChange()) {
        if (auto owned = Adopt(tween)) {
            AddEntry(m_lastStart, std::move(owned), nullptr);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Ref<Tween>& tween)
{
    if (CanChange()) {
        if (auto owned = Adopt(tween)) {
            AddEntry(time, std::move(owned), nullptr);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (CanChange() && std::isfinite(seconds) && seconds > 0) {
        // An interval is only an end mark, not an entry. On a 1 s timeline, 0.5 moves the end to
        // 1.5, where the next Append starts.
        m_intervalEnd = GetDuration() + seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (CanChange()) {
        AddEntry(GetDuration(), nullptr, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    if (CanChange()) {
        AddEntry(time, nullptr, std::move(callback));
    }
    return *this;
}

float Sequence::GetDuration() const
{
    double end = m_intervalEnd;
    for (auto& e : m_entries) {
        // This stays finite because a child with endless loops counts as one loop. A child at 0.5
        // with a 0.1 s delay and two loops of 0.4 s ends at 1.4.
        end = std::max(end, e.start + (e.tween ? e.tween->GetFullDuration() : 0.0));
    }
    return static_cast<float>(end);
}

double Sequence::PassEnd(int64_t loop) const
{
    // Odd Yoyo loops run backwards, so they end at 0 and begin at the full duration, as PassStart
    // mirrors.
    bool reversed = GetLoopType() == LoopType::Yoyo && loop % 2 != 0;
    return reversed ? 0.0 : GetDuration();
}

double Sequence::PassStart(int64_t loop) const
{
    bool reversed = GetLoopType() == LoopType::Yoyo && loop % 2 != 0;
    return reversed ? GetDuration() : 0.0;
}

void Sequence::Apply(int64_t loop, float position)
{
    // Loops passed over in one step are still played through, so their callbacks run; a huge jump only plays
    // the last few.
    constexpr int64_t kMaxPassesPerStep = 1000;
    double duration = GetDuration();
    // In a backward Yoyo loop the position already falls from 1 to 0, so the direction needs no
    // handling here.
    double target = static_cast<double>(EvaluateEase(GetEase(), position)) * duration;
    // A step from loop 0 to loop 5000 continues at 4000 and plays 1000 passes.
    if (loop - m_renderLoop > kMaxPassesPerStep) {
        m_renderLoop = loop - kMaxPassesPerStep;
    }
    bool replay = GetLoopType() != LoopType::Yoyo;
    // Finish the pass we are in, then start the next one from where it begins.
    while (m_renderLoop < loop && !IsKilled()) {
        MoveTo(PassEnd(m_renderLoop));
        // Yoyo needs no rewind, since each pass ends where the next begins. The kill test is
        // repeated because a callback inside MoveTo can end the sequence.
        if (replay && !IsKilled()) {
            Rewind();
        }
        ++m_renderLoop;
    }
    // The loop number falls when an outer sequence plays this one backwards. Replayed loops then
    // jump to the far end before going back through the previous pass.
    while (m_renderLoop > loop && !IsKilled()) {
        MoveTo(PassStart(m_renderLoop));
        if (replay && !IsKilled()) {
            MoveTo(duration);
        }
        --m_renderLoop;
    }
    if (!IsKilled()) {
        MoveTo(target);
    }
}

void Sequence::MoveTo(double position)
{
    ++m_moving;
    if (position >= m_position) {
        for (auto& e : m_entries) {
            // Entries are sorted, so the first one that starts later ends the search.
            if (e.start > position || IsKilled()) {
                break;
            }
            if (Tween* t = e.tween.get()) {
                // A 1 s child placed at 0.5 gets local time 1 at position 2. Having reached it,
                // the child is not moved again and no longer writes over later children of the
                // same value.
                double local = std::min(position - e.start, t->GetFullDuration());
                if (!t->IsKilled() && t->LastTime() < local) {
                    t->Goto(local);
                }
            } else if (!e.fired) {
                e.fired = true;
                if (e.callback) {
                    auto callback = e.callback;
                    callback();
                }
            }
        }
    } else {
        for (auto it = m_entries.rbegin(); it != m_entries.rend() && !IsKilled(); ++it) {
            Entry& e = *it;
            if (Tween* t = e.tween.get()) {
                // Children that start after the new position are clamped to 0, which puts their
                // start values back.
                double local = std::clamp(position - e.start, 0.0, t->GetFullDuration());
                if (!t->IsKilled() && t->LastTime() > local) {
                    t->Goto(local);
                }
            } else if (e.fired && e.start > position) {
                // Going back only arms the callback again: one at 1.0 is armed at 0.9 and runs
                // when play next passes it forward.
                e.fired = false;
            }
        }
    }
    m_position = position;
    --m_moving;
}

void Sequence::Rewind()
{
    MoveTo(0);
    // MoveTo arms only callbacks later than the position, so one at time 0 would stay fired
    // without this loop.
    for (auto& e : m_entries) {
        e.fired = false;
    }
}

void Sequence::OnKilled()
{
    for (auto& e : m_entries) {
        if (e.tween) {
            // Children end without their completion callbacks, and nested sequences pass this on
            // to their own children.
            e.tween->KillQuietly();
        }
    }
}

void Sequence::CollectByTarget(const Object* target, std::vector<Tween*>& out)
{
    // The sequence may match by its own target, independently of its children, so both are
    // searched.
    Tween::CollectByTarget(target, out);
    for (auto& e : m_entries) {
        if (e.tween && !e.tween->IsKilled()) {
            e.tween->CollectByTarget(target, out);
        }
    }
}

} // namespace engine
