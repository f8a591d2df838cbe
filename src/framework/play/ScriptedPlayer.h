#pragma once

#include "engine/core/Component.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Surface;
}

// One step of a scripted player: it waits until `ready` holds, then `act` runs once. A step with a shot name
// first writes a screenshot of the screen it waited for. A step that is not ready within `timeoutFrames` frames
// fails the walk.
struct PlayerStep
{
    std::string name;
    std::function<bool()> ready;
    std::function<void()> act;
    int timeoutFrames = 600;
    std::string shot;
};

// Plays the game as a person does, one step after another, a step being looked at once a frame and only while
// the input driver has nothing queued (the last step's taps have all been delivered). It reads the screens and
// gives input through the input driver alone. Each shot is written as NAME.png to the shot folder and handed to
// the shot listener. With drawing for shots only, nothing is drawn but the frames shot, which keeps a long
// headless walk quick.
class ScriptedPlayer : public engine::Component
{
public:
    using ShotListener = std::function<void(const std::string& name, const engine::Surface* surface)>;

    void SetSteps(std::vector<PlayerStep> steps) { m_steps = std::move(steps); }
    void SetShotFolder(std::filesystem::path folder) { m_shotFolder = std::move(folder); }
    void SetShotListener(ShotListener listener) { m_shotListener = std::move(listener); }
    void SetDrawOnlyShots(bool drawOnlyShots);
    // Called once when the walk ends, done or failed.
    void SetOnDone(std::function<void()> onDone) { m_onDone = std::move(onDone); }

    bool IsDone() const { return m_done; }
    bool IsFailed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }
    const std::vector<std::string>& Shots() const { return m_shots; }
    // The frames the walk has taken so far.
    int64_t Frames() const { return m_frames; }
    // The name of the step the walk waits on; empty once it has ended.
    std::string CurrentStep() const { return m_index < m_steps.size() && !m_done ? m_steps[m_index].name : ""; }

protected:
    void Update() override;

private:
    void Fail(const std::string& why);
    void Finish();
    // True once the shot of the current step is written.
    bool TakeShot(const PlayerStep& step);

    std::vector<PlayerStep> m_steps;
    size_t m_index = 0;
    int m_waited = 0;
    int64_t m_frames = 0;
    bool m_done = false;
    bool m_drawOnlyShots = false;
    // The frame of the current step's shot is being drawn.
    bool m_drawing = false;
    std::filesystem::path m_shotFolder;
    ShotListener m_shotListener;
    std::function<void()> m_onDone;
    std::vector<std::string> m_shots;
    std::string m_failure;
};
