#pragma once

#include "engine/core/Clock.h"
#include "engine/core/CommandLine.h"
#include "engine/core/ComponentSchedule.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The running engine: folders, clock, scenes, the component schedule, routines and the frame loop.
// One exists at a time (the game makes one in main, each test its own); Current() reaches it.
class Application
{
public:
    // Parts of the frame that engine services hook into (input, tweens, rendering, audio).
    enum class Phase
    {
        Input,      // 1: poll input and deliver UI events
        Tweens,     // 5: advance tweens
        Render,     // 7: draw, after destroys and the scene load
        FrameStart, // before step 1, after the clock has advanced
    };

    explicit Application(AppOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application; throws std::logic_error when none exists.
    static Application& Get();
    static Application* Current();

    const AppOptions& Options() const { return m_options; }
    const std::filesystem::path& ContentFolder() const { return m_contentFolder; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    std::string ProductName() const { return "Tianxia"; }

    SceneManager& Scenes() { return m_scenes; }
    ComponentSchedule& Schedule() { return m_schedule; }
    RoutineScheduler& Routines() { return m_routines; }
    Clock& GetClock() { return *m_clock; }
    // The manual clock of tests and headless runs, or null with the real clock.
    ManualClock* GetManualClock() { return m_manualClock; }

    // An engine service owned by the application, made on first use and destroyed after the scenes.
    template <class T>
    T& Service();
    template <class T>
    T* FindService();

    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }
    int GetTargetFrameRate() const { return m_targetFrameRate; }
    // -1: the screen never sleeps. The desktop has no sleep of its own; the value is kept for callers.
    void SetSleepTimeout(int timeout) { m_sleepTimeout = timeout; }
    int GetSleepTimeout() const { return m_sleepTimeout; }

    void Quit() { m_quit = true; }
    bool IsQuitRequested() const { return m_quit; }
    bool IsPlaying() const { return true; }

    // Pause and focus notifications (the window's minimise and focus; tests call them directly).
    int AddPauseListener(std::function<void(bool paused)> listener);
    int AddFocusListener(std::function<void(bool focused)> listener);
    void RemoveListener(int id);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // One frame. With the manual clock it first advances by the frame step (--frame-dt, default 1/60 s).
    void RunFrame();
    // One frame that lasts exactly `seconds` on the manual clock.
    void RunFrame(double seconds);
    void RunFrames(int64_t count);
    // Frames of the frame step until `seconds` have passed on the manual clock.
    void Advance(double seconds);
    // The main loop: frames until quit, --frames, SIGINT or SIGTERM (while QuitSignals handles them). Settings
    // changed since their last save are then written. Returns 0, or 128 + the signal's number after a signal.
    int Run();
    // The rate Run keeps: the target frame rate, else the game's 60, in every run with a screen; 0 (as fast as
    // frames go) when headless.
    int PacedFrameRate() const;

    double FrameStep() const;

private:
    struct ServiceSlot
    {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    struct Hook
    {
        int id;
        Phase phase;
        std::function<void()> fn;
    };

    void RunHooks(Phase phase);
    void RunFrameBody();

    AppOptions m_options;
    std::filesystem::path m_contentFolder;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<Clock> m_clock;
    ManualClock* m_manualClock = nullptr;
    double m_lastFrameTime = 0;
    double m_fixedAccumulator = 0;

    std::vector<ServiceSlot> m_services;
    ComponentSchedule m_schedule;
    RoutineScheduler m_routines;
    SceneManager m_scenes;
    std::vector<Hook> m_hooks;
    std::vector<std::pair<int, std::function<void(bool)>>> m_pauseListeners;
    std::vector<std::pair<int, std::function<void(bool)>>> m_focusListeners;
    int m_nextId = 1;
    int m_targetFrameRate = -1;
    int m_sleepTimeout = 0;
    bool m_quit = false;
};

template <class T>
T& Application::Service()
{
    if (T* existing = FindService<T>()) {
        return *existing;
    }
    auto object = std::make_shared<T>();
    T* raw = object.get();
    m_services.push_back(ServiceSlot{std::type_index(typeid(T)), std::move(object)});
    return *raw;
}

template <class T>
T* Application::FindService()
{
    for (auto& s : m_services) {
        if (s.type == std::type_index(typeid(T))) {
            return static_cast<T*>(s.object.get());
        }
    }
    return nullptr;
}

// The content folder: the option, else content/ beside the program, else the source tree's.
std::filesystem::path FindContentFolder(const std::string& option, const std::filesystem::path& exe,
                                        const std::filesystem::path& sourceContent);
// The data folder: the option, else $XDG_DATA_HOME/tianxia, else ~/.local/share/tianxia.
std::filesystem::path FindDataFolder(const std::string& option);

// Why a run cannot start with this content folder (missing, not a folder, empty), or empty when it can.
std::string ContentFolderProblem(const std::filesystem::path& folder);
// Why a run cannot keep its data in this folder (it cannot be created, or nothing can be written in it), or
// empty when it can. The folder is created when missing.
std::string DataFolderProblem(const std::filesystem::path& folder);

} // namespace engine
