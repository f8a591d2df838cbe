#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class Application;

// Opens what the command line asks for as the game starts. The display: a window unless headless, falling back
// to offscreen drawing (with a message) when no display opens; headless runs draw offscreen only when a
// screenshot is asked for, else not at all. Input reads the window's events when there is a window, and the
// input driver always. Audio opens the sound device or the silent mixer.
class Presentation
{
public:
    explicit Presentation(Application& app);

    RenderBackendKind GetDisplayKind() const;
    // Writes the last frame to the --screenshot file when one was asked for; false when that fails.
    bool WriteScreenshot() const;

private:
    Application& m_app;
};

} // namespace engine
