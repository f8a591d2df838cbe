/*
 * Pins down the order in which one frame runs its phases, component callbacks, routines, destroys
 * and scene loads. Components and phase hooks append to one shared list of events, each stamped
 * with the current frame number, and a test compares the whole list with the expected one. An
 * event that is missing, extra or out of place therefore fails the test. Code that changes the
 * frame loop has to keep this sequence.
 */
#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Outlives the individual tests, so the fixture empties it before each one.
std::vector<std::string> g_events;

void Note(std::string e)
{
    // The stamp shows the frame as well as the order: "input" noted in frame 2 becomes "f2:input".
    g_events.push_back("f" + std::to_string(Time::frameCount()) + ":" + std::move(e));
}

class Recorder : public Component
{
public:
    std::string tag = "r";
    bool startRoutine = false;

    Routine Steps()
    {
        Note(tag + ".routine-begin");
        co_await NextFrame{};
        Note(tag + ".routine-after-frame");
        co_await WaitForEndOfFrame{};
        Note(tag + ".routine-end-of-frame");
    }

protected:
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override
    {
        Note(tag + ".Start");
        if (startRoutine) {
            // The routine runs up to its first co_await inside this call, which is why
            // "routine-begin" is noted before "after-StartRoutine".
            StartRoutine(Steps());
            Note(tag + ".after-StartRoutine");
        }
    }
    void Update() override { Note(tag + ".Update"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

class FrameOrderTest : public EngineTest
{
protected:
    FrameOrderTest()
    {
        g_events.clear();
        app.AddPhaseHook(Application::Phase::Input, [] { Note("input"); });
        app.AddPhaseHook(Application::Phase::Tweens, [] { Note("tweens"); });
        app.AddPhaseHook(Application::Phase::Render, [] { Note("render"); });
    }
};

TEST_F(FrameOrderTest, HooksRoutinesDestroysAndSceneLoadFollowTheFrameOrder)
{
    app.Scenes().RegisterScene("Next", [] {
        auto* r = GameObject::Create("next")->AddComponent<Recorder>();
        (void)r;
    });
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable ran inside AddComponent, but Start waits for the first frame, so the flag
    // is still set in time.
    r->startRoutine = true;
    // Frame 1 lasts exactly one fixed step.
    app.RunFrame(0.02);
    // This only requests the load. The scene is built at the end of frame 2, after the destroy
    // requested below.
    app.Scenes().LoadScene("Next");
    Ref<GameObject> ref(go);
    Object::Destroy(go);
    Note("after-destroy-call:" + std::string(ref ? "alive" : "gone"));
    app.RunFrame(0.02);

    // "routine-end-of-frame" is absent because the object is destroyed before render, while its
    // routine still waits for the point after it. The last Awake and OnEnable belong to the new
    // scene's Recorder, which has the same default tag; its Start would come in frame 3.
    std::vector<std::string> expected = {
        "f0:r.Awake",
        "f0:r.OnEnable",
        "f1:input",
        // Not started yet, so the fixed step skips it.
        "f1:r.Start",
        "f1:r.routine-begin",
        "f1:r.after-StartRoutine",
        "f1:r.Update",
        "f1:tweens",
        "f1:r.LateUpdate",
        "f1:render",
        "f1:after-destroy-call:alive",
        "f2:input",
        "f2:r.FixedUpdate",
        "f2:r.Update",
        "f2:r.routine-after-frame",
        "f2:tweens",
        "f2:r.LateUpdate",
        // End of frame: the destroy, then the scene load (its objects wake now and start next frame).
        "f2:r.OnDisable",
        "f2:r.OnDestroy",
        "f2:r.Awake",
        "f2:r.OnEnable",
        "f2:render",
    };
    EXPECT_EQ(g_events, expected);
    EXPECT_FALSE(ref);
}

TEST_F(FrameOrderTest, EndOfFrameRoutineResumesAfterRender)
{
    struct Host : Component
    {
        static Routine Run()
        {
            Note("begin");
            co_await WaitForEndOfFrame{};
            Note("end-of-frame");
            // Reached after the render of frame 2, so this wait lasts until after the render of
            // frame 3 instead of ending at once.
            co_await WaitForEndOfFrame{};
            Note("end-of-next-frame");
        }
    };
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    app.RunFrame();
    // Drops the hook events of frame 1. The frame number stays at 1 until the next frame begins,
    // so the eager first step is noted as "f1:begin".
    g_events.clear();
    h->StartRoutine(Host::Run());
    app.RunFrame();
    app.RunFrame();
    std::vector<std::string> expected = {"f1:begin",  "f2:input", "f2:tweens",       "f2:render",
                                         "f2:end-of-frame", "f3:input", "f3:tweens", "f3:render",
                                         "f3:end-of-next-frame"};
    EXPECT_EQ(g_events, expected);
}

} // namespace
