/*
 * Keeps a queue of future frames, each a list of raw events, and hands out the front one per
 * TakeFrame. The single-event methods place events at an offset from the front, while the gesture
 * helpers begin at QueuedFrames(), the first index past the end, and so append. Taps aimed at an
 * object carry its path; their position is settled only in TakeFrame, through Aim, which remembers
 * each press so that its release can share its fate. The function that finds objects is shared by
 * all drivers.
 */
#include "engine/input/InputDriver.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void InputDriver::Queue(InputEvent event, int frame)
{
    // A negative offset counts as the next frame. Gaps are filled with empty frames that still
    // take their turn: queueing at 3 on an empty queue makes four frames, the first three without
    // events.
    frame = std::max(0, frame);
    if (static_cast<int>(m_frames.size()) <= frame) {
        m_frames.resize(static_cast<size_t>(frame) + 1);
    }
    m_frames[static_cast<size_t>(frame)].push_back(std::move(event));
}

void InputDriver::MouseDown(int button, Vector2 position, int frame)
{
    Queue(InputEvent::MouseDown(button, position), frame);
}

void InputDriver::MouseUp(int button, Vector2 position, int frame)
{
    Queue(InputEvent::MouseUp(button, position), frame);
}

void InputDriver::MouseMove(Vector2 position, int frame)
{
    Queue(InputEvent::MouseMove(position), frame);
}

void InputDriver::Wheel(Vector2 delta, int frame)
{
    Queue(InputEvent::Wheel(delta), frame);
}

void InputDriver::TouchBegin(int finger, Vector2 position, int frame)
{
    Queue(InputEvent::TouchBegin(finger, position), frame);
}

void InputDriver::TouchMove(int finger, Vector2 position, int frame)
{
    Queue(InputEvent::TouchMove(finger, position), frame);
}

void InputDriver::TouchEnd(int finger, Vector2 position, int frame)
{
    Queue(InputEvent::TouchEnd(finger, position), frame);
}

void InputDriver::KeyDown(KeyCode key, int frame)
{
    Queue(InputEvent::KeyDown(key), frame);
}

void InputDriver::KeyUp(KeyCode key, int frame)
{
    Queue(InputEvent::KeyUp(key), frame);
}

void InputDriver::Text(std::string text, int frame)
{
    Queue(InputEvent::Text(std::move(text)), frame);
}

int InputDriver::Tap(Vector2 position, int button)
{
    // With 3 frames queued, the press goes to index 3 and the release to 4, so the next helper
    // starts at 5. Sharing one frame would leave GetMouseButton false throughout, as the button
    // would be released before anyone reads it.
    int start = QueuedFrames();
    MouseDown(button, position, start);
    MouseUp(button, position, start + 1);
    return 2;
}

int InputDriver::TouchTap(Vector2 position, int finger)
{
    int start = QueuedFrames();
    TouchBegin(finger, position, start);
    TouchEnd(finger, position, start + 1);
    return 2;
}

int InputDriver::Drag(Vector2 from, Vector2 to, int steps, int button)
{
    // At least one step, which also keeps the division below from being by zero. With 5 steps the
    // press is at start, the moves at start + 1 to start + 5, the last exactly on `to`, and the
    // release at start + 6: 7 frames.
    steps = std::max(1, steps);
    int start = QueuedFrames();
    MouseDown(button, from, start);
    for (int i = 1; i <= steps; ++i) {
        MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), start + i);
    }
    MouseUp(button, to, start + steps + 1);
    return steps + 2;
}

int InputDriver::Pinch(Vector2 centre, float startDistance, float endDistance, int steps)
{
    steps = std::max(1, steps);
    int start = QueuedFrames();
    // Each finger sits half the distance from the centre along x: a distance of 100 puts them at
    // -50 and +50.
    auto half = [](float d) { return Vector2{d * 0.5f, 0}; };
    TouchBegin(0, centre - half(startDistance), start);
    TouchBegin(1, centre + half(startDistance), start);
    for (int i = 1; i <= steps; ++i) {
        float d = startDistance + (endDistance - startDistance) * static_cast<float>(i) / static_cast<float>(steps);
        TouchMove(0, centre - half(d), start + i);
        TouchMove(1, centre + half(d), start + i);
    }
    TouchEnd(0, centre - half(endDistance), start + steps + 1);
    TouchEnd(1, centre + half(endDistance), start + steps + 1);
    return steps + 2;
}

namespace {

// A function-local static is built on first use, so the locator can be set before any driver
// exists.
InputDriver::ObjectLocator& Locator()
{
    static InputDriver::ObjectLocator locator;
    return locator;
}

std::optional<Vector2> Locate(std::string_view path)
{
    // An empty std::function throws when called, so having no locator is treated as finding
    // nothing.
    std::optional<Vector2> point = Locator() ? Locator()(path) : std::nullopt;
    if (!point) {
        Log::Error("InputDriver: no object to tap at \"" + std::string(path) + "\"");
    }
    return point;
}

} // namespace

void InputDriver::SetObjectLocator(ObjectLocator locator)
{
    Locator() = std::move(locator);
}

int InputDriver::QueueAimedTap(InputEvent down, InputEvent up, std::string_view path)
{
    // A non-empty target is what makes TakeFrame send the event through Aim.
    down.target = std::string(path);
    up.target = std::string(path);
    int start = QueuedFrames();
    Queue(std::move(down), start);
    Queue(std::move(up), start + 1);
    return 2;
}

int InputDriver::TapObject(std::string_view path, int button)
{
    std::optional<Vector2> point = Locate(path);
    return point ? QueueAimedTap(InputEvent::MouseDown(button, *point), InputEvent::MouseUp(button, *point), path) : 0;
}

int InputDriver::TouchTapObject(std::string_view path, int finger)
{
    std::optional<Vector2> point = Locate(path);
    return point ? QueueAimedTap(InputEvent::TouchBegin(finger, *point), InputEvent::TouchEnd(finger, *point), path)
                 : 0;
}

bool InputDriver::Aim(InputEvent& event)
{
    // Path and button together form the key, so two fingers tapping the same object keep separate
    // records.
    const auto key = std::make_pair(event.target, event.button);
    if (event.kind == InputEvent::Kind::MouseDown || event.kind == InputEvent::Kind::TouchBegin) {
        std::optional<Vector2> point = Locator() ? Locator()(event.target) : std::nullopt;
        if (!point) {
            Log::Warning("InputDriver: the object to tap at \"" + event.target + "\" is gone; no tap");
        } else {
            event.position = *point;
        }
        // A dropped press is recorded too, as an empty point, so that its release is dropped with
        // it instead of arriving alone.
        m_aimedPresses[key] = point;
        return point.has_value();
    }
    auto press = m_aimedPresses.find(key);
    if (press == m_aimedPresses.end()) {
        // A release with no recorded press is delivered at the position it was queued with.
        return true;
    }
    // Copied first, because the erase destroys the entry.
    std::optional<Vector2> point = press->second;
    m_aimedPresses.erase(press);
    if (point) {
        // The release lands where the press did, even if the object moved in between, so the pair
        // stays a tap at one point.
        event.position = *point;
    }
    return point.has_value();
}

int InputDriver::PressKey(KeyCode key)
{
    int start = QueuedFrames();
    KeyDown(key, start);
    KeyUp(key, start + 1);
    return 2;
}

std::vector<InputEvent> InputDriver::TakeFrame()
{
    if (m_frames.empty()) {
        return {};
    }
    std::vector<InputEvent> events = std::move(m_frames.front());
    m_frames.pop_front();
    // Aim may rewrite the position of an event that stays; events without a target pass unchanged,
    // and the order is kept.
    std::erase_if(events, [this](InputEvent& event) { return !event.target.empty() && !Aim(event); });
    return events;
}

} // namespace engine
