/*
 * Chooses the display backend from the application's options at startup and saves a screenshot on
 * request. The constructor installs its choice in the shared RenderSystem, and the other methods
 * ask that system again instead of keeping a backend here, so they follow later changes of
 * backend. The application is held by reference and must outlive this object.
 */
#include "engine/render/Presentation.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"

#include <string>

namespace engine {

Presentation::Presentation(Application& app) : m_app(app)
{
    const AppOptions& o = app.Options();
    RenderSystem& render = RenderSystem::Get();
    InputSystem& input = InputSystem::Get();
    if (o.headless) {
        if (!o.screenshot.empty()) {
            render.UseOffscreen(o.windowWidth, o.windowHeight);
        } else {
            render.UseNone(o.windowWidth, o.windowHeight);
        }
    } else {
        std::string error;
        if (auto window = WindowBackend::Open(o.windowWidth, o.windowHeight, o.fullscreen, error)) {
            // Logged before the move below, which leaves the pointer empty.
            Log::Info("Window " + std::to_string(window->GetWidth()) + "x" + std::to_string(window->GetHeight()) +
                      " on " + window->GetDriverName() + " with the " + window->GetRendererName() + " renderer");
            render.SetBackend(std::move(window));
            input.SetReadWindowEvents(true);
        } else {
            Log::Warning("No display (" + error + "): drawing offscreen instead, without a window");
            render.UseOffscreen(o.windowWidth, o.windowHeight);
        }
    }
    // The result is dropped: the call is made so that audio starts with the display.
    AudioSystem::Get();
}

RenderBackendKind Presentation::GetDisplayKind() const
{
    return RenderSystem::Get().GetBackend().GetKind();
}

bool Presentation::WriteScreenshot() const
{
    const std::string& file = m_app.Options().screenshot;
    // No requested file counts as success, so false means a failed write.
    if (file.empty()) {
        return true;
    }
    if (!RenderSystem::Get().WriteScreenshot(file)) {
        return false;
    }
    Log::Info("Screenshot written to " + file);
    return true;
}

} // namespace engine
