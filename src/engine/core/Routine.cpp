#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
// Frames in which the end-of-frame pass has already run, so a wait asked for during that pass means the next one.
int64_t g_endOfFramePassFrame = -1;

bool WaitOver(const Routine::Wait& w, bool endOfFrame)
{
    using Kind = Routine::Wait::Kind;
    switch (w.kind) {
    case Kind::None:
        return !endOfFrame;
    case Kind::Frames:
        return !endOfFrame && Time::frameCount() >= w.frame;
    case Kind::ScaledTime:
        return !endOfFrame && Time::time() >= w.until;
    case Kind::RealTime:
        return !endOfFrame && Time::realtimeSinceStartup() >= w.until;
    case Kind::EndOfFrame:
        return endOfFrame && Time::frameCount() >= w.frame;
    case Kind::Condition:
        return !endOfFrame && (!w.predicate || w.predicate());
    case Kind::Nested:
        return false;
    }
    return false;
}
} // namespace

NextFrame::NextFrame()
{
    wait.kind = Routine::Wait::Kind::Frames;
    wait.frame = Time::frameCount() + 1;
}

WaitFrames::WaitFrames(int n)
{
    ready = n <= 0;
    wait.kind = Routine::Wait::Kind::Frames;
    wait.frame = Time::frameCount() + n;
}

WaitForSeconds::WaitForSeconds(double seconds)
{
    wait.kind = Routine::Wait::Kind::ScaledTime;
    wait.until = Time::time() + seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds)
{
    wait.kind = Routine::Wait::Kind::RealTime;
    wait.until = Time::realtimeSinceStartup() + seconds;
}

WaitForEndOfFrame::WaitForEndOfFrame()
{
    wait.kind = Routine::Wait::Kind::EndOfFrame;
    // Asked for during a frame's end-of-frame pass, it means the end of the next frame.
    wait.frame = g_endOfFramePassFrame == Time::frameCount() ? Time::frameCount() + 1 : Time::frameCount();
}

WaitUntil::WaitUntil(std::function<bool()> predicate)
{
    ready = predicate && predicate();
    wait.kind = Routine::Wait::Kind::Condition;
    wait.predicate = std::move(predicate);
}

bool Routine::NestedAwaiter::await_suspend(Handle parent)
{
    if (!child || child.done()) {
        return false;
    }
    parent.promise().wait = Wait{Wait::Kind::Nested};
    parent.promise().child = child;
    child.resume();
    if (child.done()) {
        parent.promise().child = {};
        parent.promise().wait = {};
        return false; // go on at once
    }
    return true;
}

void Routine::NestedAwaiter::await_resume()
{
    if (child && child.done() && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

bool Routine::Begin(Handle root)
{
    root.resume();
    return !root.done();
}

void Routine::ForgetEndOfFramePass()
{
    g_endOfFramePassFrame = -1;
}

bool Routine::Step(Handle root, bool endOfFrame)
{
    if (endOfFrame) {
        g_endOfFramePassFrame = Time::frameCount();
    }
    while (!root.done()) {
        // The innermost routine that has not finished; its child, if any, has just finished.
        Handle leaf = root;
        while (leaf.promise().child && !leaf.promise().child.done()) {
            leaf = leaf.promise().child;
        }
        if (leaf.promise().wait.kind == Wait::Kind::Nested) {
            leaf.promise().wait = {};
            leaf.promise().child = {};
            leaf.resume(); // its await_resume passes on the child's error, if any
            if (!leaf.done()) {
                return true;
            }
            continue;
        }
        if (!WaitOver(leaf.promise().wait, endOfFrame)) {
            return true;
        }
        leaf.promise().wait = {};
        leaf.resume();
        if (!leaf.done()) {
            // A new wait counts from the next pass, so a routine that waits every frame cannot spin here.
            return true;
        }
    }
    return false;
}

} // namespace engine
