#pragma once

#include "engine/input/InputDriver.h"
#include "engine/input/InputState.h"

#include <map>

namespace engine {

// The application's input: in the input phase of every frame it starts a new InputState frame, then applies the
// window's events (windowed runs) and the driver's queued frame, in that order.
class InputSystem
{
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Get();
    static InputSystem* Find();

    InputState& GetState() { return m_state; }
    InputDriver& GetDriver() { return m_driver; }

    // Windowed runs read SDL's events; quit, focus and minimising reach the application.
    void SetReadWindowEvents(bool read);
    bool IsReadingWindowEvents() const { return m_readWindow; }

    // The input phase; tests may call it to step input without a whole frame.
    void Poll();

private:
    void PumpWindowEvents();
    int FingerFor(long long sdlFinger, bool landing);

    InputState m_state;
    InputDriver m_driver;
    std::map<long long, int> m_fingers;
    bool m_readWindow = false;
    bool m_minimized = false;
    int m_hook = 0;
};

} // namespace engine
