/*
 * Sets up the folders, clock and random seed of a run, then steps the game frame by frame. Run
 * loops until a quit, a signal or the frame limit, while RunFrame, RunFrames and Advance let a
 * caller step it; all of them end in RunFrameBody, which fixes the order of work within a frame.
 * One Application at a time is reachable through g_current. Hooks and listeners are called from
 * copies of their lists, so they may add or remove entries as they run.
 */
#include "engine/core/Application.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "TianxiaSourcePaths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {
Application* g_current = nullptr;

// More fixed steps than this in one frame are dropped, so a long stall cannot snowball into longer frames.
constexpr int kMaxFixedStepsPerFrame = 50;
constexpr double kDefaultFrameStep = 1.0 / 60.0;
// The game's rate, kept by a run with a screen when nothing asked for another.
constexpr int kDefaultFrameRate = 60;

// Follows the Linux link to the running program. On failure the path is empty, and
// FindContentFolder then skips the folder beside the executable.
std::filesystem::path ExecutablePath()
{
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}
} // namespace

// The first match wins: the option, a content folder beside the executable, then the source
// folder. The option is returned as given, even when no such folder exists.
std::filesystem::path FindContentFolder(const std::string& option, const std::filesystem::path& exe,
                                        const std::filesystem::path& sourceContent)
{
    if (!option.empty()) {
        return option;
    }
    std::error_code ec;
    if (!exe.empty()) {
        auto beside = exe.parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) {
            return beside;
        }
    }
    return sourceContent;
}

// The option wins, then XDG_DATA_HOME, then HOME, then the temporary folder. A variable set to an
// empty string counts as unset.
std::filesystem::path FindDataFolder(const std::string& option)
{
    if (!option.empty()) {
        return option;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tianxia";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tianxia";
    }
    return std::filesystem::temp_directory_path() / "tianxia";
}

// Returns the message of the first check that fails, or an empty string when the folder exists,
// can be listed and has at least one entry.
std::string ContentFolderProblem(const std::filesystem::path& folder)
{
    std::error_code ec;
    auto status = std::filesystem::status(folder, ec);
    // Tested before ec, which may be set for a missing path too and would lead to the less precise
    // message.
    if (status.type() == std::filesystem::file_type::not_found) {
        return "the content folder " + folder.string() + " does not exist";
    }
    if (ec) {
        return "the content folder " + folder.string() + " cannot be read: " + ec.message();
    }
    if (!std::filesystem::is_directory(status)) {
        return "the content folder " + folder.string() + " is not a folder";
    }
    // Opening the folder shows whether it can be listed, which its status does not tell.
    std::filesystem::directory_iterator entries(folder, ec);
    if (ec) {
        return "the content folder " + folder.string() + " cannot be read: " + ec.message();
    }
    if (entries == std::filesystem::directory_iterator()) {
        return "the content folder " + folder.string() + " is empty";
    }
    return {};
}

std::string DataFolderProblem(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        return "the data folder " + folder.string() + " cannot be created" + (ec ? ": " + ec.message() : "");
    }
    // Permissions alone do not tell (read-only mounts, other owners): a file is made and removed again.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp writes the unique name it chose into probe, so the unlink below removes exactly the
    // file made here.
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        return "the data folder " + folder.string() +
               " cannot be written: " + std::error_code(errno, std::generic_category()).message();
    }
    close(fd);
    unlink(probe.c_str());
    return {};
}

Application::Application(AppOptions options) : m_options(std::move(options))
{
    if (g_current != nullptr) {
        throw std::logic_error("an Application already exists");
    }
    m_contentFolder = FindContentFolder(m_options.contentFolder, ExecutablePath(), TIANXIA_SOURCE_CONTENT);
    m_dataFolder = FindDataFolder(m_options.dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(m_dataFolder, ec);
    if (m_options.manualClock) {
        auto manual = std::make_unique<ManualClock>();
        // The bare pointer stays beside the owning m_clock. It is null with a real clock, which is
        // how the stepping methods tell the two apart.
        m_manualClock = manual.get();
        m_clock = std::move(manual);
    } else {
        m_clock = std::make_unique<RealClock>();
    }
    Time::Reset(m_clock.get());
    // Taken from the new clock, so the first frame's delta counts from here and not from the
    // clock's start.
    m_lastFrameTime = m_clock->SecondsSinceStart();
    Random::InitState(m_options.seed.value_or(0));
    g_current = this;
}

Application::~Application()
{
    // Scenes go first, and the destroys they queue are carried out while routines, services, hooks
    // and the clock still exist.
    m_scenes.Shutdown();
    Object::FlushPendingDestroys();
    m_routines.StopEverything();
    // Services go last, newest first: scene objects may still have used them while being destroyed.
    while (!m_services.empty()) {
        // Popping one at a time gives that order, which clear() would not promise.
        m_services.pop_back();
    }
    m_hooks.clear();
    Time::Reset(nullptr);
    // Cleared last, because services look up the application as they are destroyed: AudioSystem
    // removes its phase hook that way.
    g_current = nullptr;
}

Application& Application::Get()
{
    if (g_current == nullptr) {
        throw std::logic_error("no Application exists");
    }
    return *g_current;
}

Application* Application::Current()
{
    return g_current;
}

int Application::AddPhaseHook(Phase phase, std::function<void()> hook)
{
    int id = m_nextId++;
    m_hooks.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Application::RemovePhaseHook(int id)
{
    std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

void Application::RunHooks(Phase phase)
{
    // Copied, so a hook may add or remove hooks.
    std::vector<std::function<void()>> hooks;
    for (auto& h : m_hooks) {
        if (h.phase == phase) {
            hooks.push_back(h.fn);
        }
    }
    for (auto& h : hooks) {
        // A hook that throws is logged and the ones after it still run.
        try {
            h();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

int Application::AddPauseListener(std::function<void(bool)> listener)
{
    int id = m_nextId++;
    m_pauseListeners.emplace_back(id, std::move(listener));
    return id;
}

int Application::AddFocusListener(std::function<void(bool)> listener)
{
    int id = m_nextId++;
    m_focusListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveListener(int id)
{
    // Both lists draw ids from one counter, so an id matches at most one entry and the caller need
    // not say which kind it was.
    std::erase_if(m_pauseListeners, [id](const auto& p) { return p.first == id; });
    std::erase_if(m_focusListeners, [id](const auto& p) { return p.first == id; });
}

void Application::NotifyPause(bool paused)
{
    // A listener removed during the round is still called in it, as the copy holds it.
    auto listeners = m_pauseListeners;
    for (auto& [id, l] : listeners) {
        l(paused);
    }
}

void Application::NotifyFocus(bool focused)
{
    auto listeners = m_focusListeners;
    for (auto& [id, l] : listeners) {
        l(focused);
    }
}

double Application::FrameStep() const
{
    return m_options.frameDt.value_or(kDefaultFrameStep);
}

void Application::RunFrame()
{
    // The manual clock moves only when told, here by frameDt or else 1/60 of a second; a real
    // clock moves by itself.
    if (m_manualClock != nullptr) {
        m_manualClock->Advance(FrameStep());
    }
    RunFrameBody();
}

void Application::RunFrame(double seconds)
{
    if (m_manualClock == nullptr) {
        throw std::logic_error("RunFrame(seconds) needs the manual clock");
    }
    m_manualClock->Advance(seconds);
    RunFrameBody();
}

void Application::RunFrames(int64_t count)
{
    for (int64_t i = 0; i < count && !m_quit; ++i) {
        RunFrame();
    }
}

void Application::Advance(double seconds)
{
    if (m_manualClock == nullptr) {
        throw std::logic_error("Advance needs the manual clock");
    }
    double target = m_manualClock->SecondsSinceStart() + seconds;
    // With the default step, advancing 0.04 seconds runs two frames of 1/60 and a last one of
    // about 0.0067. The small slack keeps rounding from adding a frame of almost no length.
    while (m_manualClock->SecondsSinceStart() + 1e-9 < target && !m_quit) {
        RunFrame(std::min(FrameStep(), target - m_manualClock->SecondsSinceStart()));
    }
}

void Application::RunFrameBody()
{
    double now = m_clock->SecondsSinceStart();
    Time::BeginFrame(std::max(0.0, now - m_lastFrameTime));
    m_lastFrameTime = now;
    RunHooks(Phase::FrameStart);

    // 1. Input and UI events, so a UI press is seen before any per-frame step.
    RunHooks(Phase::Input);

    // 2. Fixed steps.
    m_fixedAccumulator += Time::deltaTime();
    Time::SetInFixedStep(true);
    int passes = 0;
    // What is left over waits for the next frame: with a fixed step of 0.02, a frame of 0.05
    // seconds runs two steps and carries 0.01.
    while (m_fixedAccumulator >= Time::fixedDeltaTime() && passes < kMaxFixedStepsPerFrame) {
        m_schedule.RunFixedUpdate();
        m_fixedAccumulator -= Time::fixedDeltaTime();
        ++passes;
    }
    // At the cap the whole remainder goes, including any part shorter than a step.
    if (passes == kMaxFixedStepsPerFrame) {
        m_fixedAccumulator = 0;
    }
    Time::SetInFixedStep(false);

    // 3. Start and Update; 4. routines; 5. tweens; 6. LateUpdate.
    m_schedule.RunStartAndUpdate();
    m_routines.Resume(false);
    RunHooks(Phase::Tweens);
    m_schedule.RunLateUpdate();

    // 7. Destroys, the scene load, rendering.
    Object::FlushPendingDestroys();
    if (m_scenes.HasPendingLoad()) {
        m_scenes.ApplyPendingLoad();
        // Destroys queued while the load was applied are carried out as well, before anything is
        // rendered.
        Object::FlushPendingDestroys();
    }
    RunHooks(Phase::Render);

    // 8. End-of-frame routines.
    m_routines.Resume(true);
}

// A result of 0 turns pacing off, so a headless run goes as fast as it can.
int Application::PacedFrameRate() const
{
    if (m_options.headless) {
        return 0;
    }
    return m_targetFrameRate > 0 ? m_targetFrameRate : kDefaultFrameRate;
}

int Application::Run()
{
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    // A frames option of 0 means no limit.
    while (!m_quit && QuitSignals::Received() == 0 &&
           (m_options.frames == 0 || Time::frameCount() < m_options.frames)) {
        RunFrame();
        if (int rate = PacedFrameRate(); rate > 0) {
            // Counting from the previous deadline takes the frame's own work out of the wait: at
            // 60 frames a second the interval is about 16.7 ms, so a frame that took 10 ms sleeps
            // about 6.7.
            next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
            auto now = clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else {
                next = now; // running late: do not try to catch up
            }
        }
    }
    // Done ahead of both returns, so quitting on a signal keeps changed settings too.
    Settings::SaveIfChanged();
    if (int signal = QuitSignals::Received(); signal != 0) {
        Log::Info("Quit on signal " + std::to_string(signal) + " after " + std::to_string(Time::frameCount()) +
                  " frames");
        return QuitSignals::ExitStatus(signal);
    }
    Log::Info("Quit after " + std::to_string(Time::frameCount()) + " frames");
    return 0;
}

} // namespace engine
