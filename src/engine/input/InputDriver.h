#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raw input queued frame by frame, for tests and scripted players. Each queued frame's events are delivered,
// in order, at the start of one engine frame (the next frame takes the first queued frame). The helpers start
// after everything queued so far, so they run one after another, and return how many frames they take.
class InputDriver
{
public:
    // Queues an event for the frame `frame` frames after the next one (0: the next frame).
    void Queue(InputEvent event, int frame = 0);

    void MouseDown(int button, Vector2 position, int frame = 0);
    void MouseUp(int button, Vector2 position, int frame = 0);
    void MouseMove(Vector2 position, int frame = 0);
    void Wheel(Vector2 delta, int frame = 0);
    void TouchBegin(int finger, Vector2 position, int frame = 0);
    void TouchMove(int finger, Vector2 position, int frame = 0);
    void TouchEnd(int finger, Vector2 position, int frame = 0);
    void KeyDown(KeyCode key, int frame = 0);
    void KeyUp(KeyCode key, int frame = 0);
    void Text(std::string text, int frame = 0);

    // A click: the button goes down at the point in one frame and up the next.
    int Tap(Vector2 position, int button = 0);
    // The same with a finger.
    int TouchTap(Vector2 position, int finger = 0);
    // Down at `from`, `steps` frames of moves that reach `to`, then up.
    int Drag(Vector2 from, Vector2 to, int steps = 5, int button = 0);
    // Fingers 0 and 1 land side by side around `centre`, `startDistance` apart, move over `steps` frames until
    // they are `endDistance` apart, then lift.
    int Pinch(Vector2 centre, float startDistance, float endDistance, int steps = 5);
    // Down in one frame, up the next.
    int PressKey(KeyCode key);
    // A tap (mouse button or finger) at the screen point of the object at `path` ("UI Root/Panel/OK", as
    // GameObject::Find reads it): the centre of a UI element's rectangle. 0 frames, with one log line, when the
    // path finds nothing that can be tapped. The object is found again as the tap is delivered, so the tap
    // follows an object that moved meanwhile; one that is gone by then (a panel closed under the player) gets
    // no tap at all, with one log line, rather than a tap on whatever lies below.
    int TapObject(std::string_view path, int button = 0);
    int TouchTapObject(std::string_view path, int finger = 0);

    // How objects are found on the screen; the UI sets it (the input layer knows nothing of UI elements).
    using ObjectLocator = std::function<std::optional<Vector2>(std::string_view path)>;
    static void SetObjectLocator(ObjectLocator locator);

    int QueuedFrames() const { return static_cast<int>(m_frames.size()); }
    bool IsIdle() const { return m_frames.empty(); }
    void Clear()
    {
        m_frames.clear();
        m_aimedPresses.clear();
    }
    // Engine side: the events of the next frame, removed from the queue.
    std::vector<InputEvent> TakeFrame();

private:
    int QueueAimedTap(InputEvent down, InputEvent up, std::string_view path);
    // Finds the object of an aimed press or release again; false when the event is to be dropped.
    bool Aim(InputEvent& event);

    std::deque<std::vector<InputEvent>> m_frames;
    // The aimed presses delivered or dropped whose release is still to come, by path and button or finger: where
    // the press went, none when it was dropped.
    std::map<std::pair<std::string, int>, std::optional<Vector2>> m_aimedPresses;
};

} // namespace engine
