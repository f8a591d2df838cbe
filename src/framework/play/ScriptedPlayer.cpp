/*
 * Walks a list of steps, one per update at most, and ends through Finish whether the list runs out
 * or a step times out. A step with a shot takes two updates: the first asks for the frame to be
 * drawn and returns, the second reads that frame back, stores it and only then lets the step act.
 * The m_drawing flag carries the walk from the one to the other.
 */
#include "framework/play/ScriptedPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"

#include <optional>

void ScriptedPlayer::SetDrawOnlyShots(bool drawOnlyShots)
{
    m_drawOnlyShots = drawOnlyShots;
    if (drawOnlyShots) {
        engine::RenderSystem& render = engine::RenderSystem::Get();
        render.UseNone(render.GetScreenWidth(), render.GetScreenHeight());
    }
}

void ScriptedPlayer::Fail(const std::string& why)
{
    // Set before Finish, so the done callback already sees IsFailed and the reason.
    m_failure = why;
    engine::Log::Error("Scripted player: " + why);
    Finish();
}

void ScriptedPlayer::Finish()
{
    m_done = true;
    if (m_drawing && m_drawOnlyShots) {
        engine::RenderSystem& render = engine::RenderSystem::Get();
        render.UseNone(render.GetScreenWidth(), render.GetScreenHeight());
    }
    m_drawing = false;
    if (m_onDone) {
        m_onDone();
    }
}

bool ScriptedPlayer::TakeShot(const PlayerStep& step)
{
    engine::RenderSystem& render = engine::RenderSystem::Get();
    if (!m_drawing) {
        // The frame now under way is drawn; it is written as the next frame begins.
        if (m_drawOnlyShots) {
            render.UseOffscreen(render.GetScreenWidth(), render.GetScreenHeight());
        }
        m_drawing = true;
        return false;
    }
    m_drawing = false;
    // A window keeps no surface of its own: its last frame is read back.
    std::optional<engine::Surface> captured;
    const engine::Surface* surface = render.GetSurface();
    if (surface == nullptr) {
        captured = render.CaptureLastFrame();
        surface = &*captured;
    }
    if (!m_shotFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_shotFolder, ec);
        const std::filesystem::path file = m_shotFolder / (step.shot + ".png");
        if (!surface->WritePNG(file)) {
            engine::Log::Error("Scripted player: cannot write " + file.string());
        }
    }
    // The surface may be the local capture, which dies on return, so a listener must copy what it
    // keeps.
    if (m_shotListener) {
        m_shotListener(step.shot, surface);
    }
    m_shots.push_back(step.shot);
    if (m_drawOnlyShots) {
        render.UseNone(render.GetScreenWidth(), render.GetScreenHeight());
    }
    return true;
}

void ScriptedPlayer::Update()
{
    if (m_done) {
        return;
    }
    ++m_frames;
    if (m_index >= m_steps.size()) {
        engine::Log::Info("Scripted player: the road is walked in " + std::to_string(m_frames) + " frames");
        Finish();
        return;
    }
    const PlayerStep& step = m_steps[m_index];
    // With a shot under way the step has already passed these checks; asking again could hold back
    // the frame just drawn.
    if (!m_drawing) {
        if (!engine::Input::Driver().IsIdle()) {
            return;
        }
        if (step.ready && !step.ready()) {
            // Only updates with an idle input driver count: at 600, the 601st unready one fails
            // the walk.
            if (++m_waited > step.timeoutFrames) {
                Fail("step \"" + step.name + "\" was not ready within " + std::to_string(step.timeoutFrames) +
                     " frames");
            }
            return;
        }
    }
    if (!step.shot.empty() && !TakeShot(step)) {
        return;
    }
    m_waited = 0;
    // Moved on before the action runs, so CurrentStep names the following step during it.
    ++m_index;
    if (step.act) {
        step.act();
    }
}
