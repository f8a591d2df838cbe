/*
 * Turns elapsed time into a loop number and a position from 0 to 1, and runs a tween's callbacks
 * and its ending. Step adds frame time and calls Goto, while a sequence calls Goto on its children
 * directly. Goto finds the point with PointAt, passes it to the subclass's Apply and then runs the
 * update and completion callbacks. Those callbacks may kill the tween, so the state flags are
 * tested again along the way. Step and Kill finish through KillQuietly, after which further calls
 * to them do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Frame steps are floats; a tween this close to its end has reached it (so a 1 s tween ends after 60 frames of
// 1/60 s whatever the rounding of the steps).
constexpr double kEndEpsilon = 1e-6;
} // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease)
{
    // Default is resolved at this moment, so a later change of the manager's default does not
    // reach this tween.
    if (ease == Ease::Default) {
        ease = m_manager != nullptr ? m_manager->GetDefaultEase() : TweenManager::kDefaultEase;
    }
    m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    m_delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // Any negative count means endless and is stored as -1; 0 still plays once.
    m_loops = count < 0 ? -1 : std::max(1, count);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode)
{
    m_timeMode = mode;
    return *this;
}

Tween& Tween::SetTarget(Object* target)
{
    m_target = Ref<Object>(target);
    m_hasTarget = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    m_onUpdate = std::move(callback);
    return *this;
}

bool Tween::HasTarget(const Object* target) const
{
    return m_hasTarget && target != nullptr && m_target.Get() == target;
}

void Tween::CollectByTarget(const Object* target, std::vector<Tween*>& out)
{
    if (!m_killed && HasTarget(target)) {
        out.push_back(this);
    }
}

int Tween::EffectiveLoops() const
{
    // Inside a sequence an endless tween plays one loop, otherwise the timeline would have no end.
    if (m_loops < 0) {
        return m_parent != nullptr ? 1 : -1;
    }
    return m_loops;
}

double Tween::GetFullDuration() const
{
    int loops = EffectiveLoops();
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per loop: 0.5 s and three loops of 2 s make 6.5 s.
    return static_cast<double>(m_delay) + static_cast<double>(GetDuration()) * loops;
}

Tween::LoopPoint Tween::PointAt(double active) const
{
    double duration = GetDuration();
    int loops = EffectiveLoops();
    LoopPoint p;
    double raw = 1;
    if (duration <= 0) {
        // Without a duration there is nothing to divide by, so the tween goes straight to the end
        // of its last loop.
        p.loop = loops > 0 ? loops - 1 : 0;
    } else {
        // Capped so the loop count stays an integer however long an endless tween runs.
        double q = std::min(active / duration, 1e15);
        p.loop = static_cast<int64_t>(std::floor(q));
        raw = q - static_cast<double>(p.loop);
        // With three loops of 2 s, time 6 gives q = 3, the start of a loop that does not exist. It
        // becomes loop 2 with raw 1.
        if (loops > 0 && p.loop >= loops) {
            p.loop = loops - 1;
            raw = 1;
        }
    }
    // Loop 1 of a Yoyo at raw 0.25 gives position 0.75.
    bool reversed = m_loopType == LoopType::Yoyo && p.loop % 2 != 0;
    p.position = static_cast<float>(reversed ? 1 - raw : raw);
    return p;
}

void Tween::Step(double deltaTime)
{
    if (m_killed) {
        return;
    }
    if (TargetLost()) {
        KillQuietly();
        return;
    }
    m_time += deltaTime;
    double full = GetFullDuration();
    bool finishing = std::isfinite(full) && m_time + kEndEpsilon >= full;
    if (finishing) {
        // Set to the exact end so that Goto's own comparison holds and the completion runs.
        m_time = full;
    }
    try {
        Goto(m_time);
    } catch (...) {
        if (finishing) {
            KillQuietly(); // a completion that throws still ends the tween
        }
        throw;
    }
    if (finishing) {
        KillQuietly();
    }
}

void Tween::Goto(double time)
{
    if (m_killed) {
        return;
    }
    if (TargetLost()) {
        KillQuietly();
        return;
    }
    double active = time - m_delay;
    // Before the first start only the time is noted, so the start value is not read during the
    // delay. A started tween taken back into its delay shows its start instead.
    if (active < 0) {
        if (!m_started) {
            m_lastTime = time;
            return;
        }
        active = 0;
    }
    LoopPoint p = PointAt(active);
    m_started = true;
    Apply(p.loop, p.position);
    m_lastTime = time;
    // Apply runs setters or whole child tweens, and these can kill this tween.
    if (m_killed) {
        return;
    }
    if (m_onUpdate) {
        auto callback = m_onUpdate; // the callback may replace itself
        callback();
    }
    if (m_killed || m_killing) {
        return; // Kill calls the completion itself
    }
    if (time >= GetFullDuration()) {
        if (!m_completeFired && !TargetLost()) {
            FireComplete();
        }
    } else {
        m_completeFired = false; // a sequence took its child back before the end
    }
}

// Gives Kill an end to show for an endless tween, which has no final time: the end of the current
// loop, at position 0 for an odd Yoyo loop.
void Tween::ShowLoopEnd(int64_t loop)
{
    bool reversed = m_loopType == LoopType::Yoyo && loop % 2 != 0;
    m_started = true;
    Apply(loop, reversed ? 0.0f : 1.0f);
}

void Tween::FireComplete()
{
    // Set before the call, so a callback that throws or calls Kill(true) does not run a second
    // time.
    m_completeFired = true;
    if (m_onComplete) {
        auto callback = m_onComplete;
        callback();
    }
}

void Tween::Kill(bool complete)
{
    if (m_killed || m_killing) {
        return;
    }
    // Makes a Kill from inside a callback return at once, and has Goto leave the completion to the
    // code below.
    m_killing = true;
    try {
        if (complete && !TargetLost() && !m_completeFired) {
            double full = GetFullDuration();
            if (std::isfinite(full)) {
                Goto(full);
            } else {
                ShowLoopEnd(PointAt(std::max(0.0, m_lastTime - m_delay)).loop);
            }
            if (!m_killed && !TargetLost() && !m_completeFired) {
                FireComplete();
            }
        }
    } catch (...) {
        // Without this a throwing callback would leave m_killing set, and later calls to Kill
        // would return without ending the tween.
        KillQuietly();
        throw;
    }
    KillQuietly();
}

void Tween::KillQuietly()
{
    if (m_killed) {
        return;
    }
    // Set before OnKilled, so a call that comes back into this tween from there finds it already
    // ended.
    m_killed = true;
    m_killing = false;
    OnKilled();
    InvalidateHandle();
}

void Tween::ApplyDefaults(Ease ease, TimeMode mode)
{
    // Stored as given, without the lookup in SetEase; Ease::Default left here would play as
    // Linear.
    m_ease = ease;
    m_timeMode = mode;
}

} // namespace engine
