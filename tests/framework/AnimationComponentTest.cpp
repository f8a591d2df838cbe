/*
 * Plays comma-separated animation scripts on a game object and checks the picture shown, the
 * callbacks and the playing state. A script mixes frame names, "#n" frame times, event tokens and
 * the chain mark SCROVER. Play shows the first frame at once, and each app frame then lets the
 * component step on when its time is up. Most tests read the current sprite's name, while the
 * table of scripts also gathers callbacks into a text trace. Play drops the finish and event
 * callbacks, so these have to be set after it.
 */
#include "framework/AnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ContentFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Frames "a" to "e", "x" to "z" under Shape/Test, each named after itself.
class AnimationComponentTest : public ContentTest
{
protected:
    // The pictures are written before any test calls Play, because Play is what loads a script's
    // frames.
    AnimationComponentTest()
    {
        for (const char* name : {"a", "b", "c", "d", "e", "x", "y", "z"}) {
            WritePicture(std::string("Shape/Test/") + name, 2, 2);
        }
        go = GameObject::Create("Animated");
        animation = go->AddComponent<AnimationComponent>();
    }

    // The renderer may be missing, since the component adds one only when it plays; "-" covers
    // that case and an empty sprite alike.
    std::string Shown() const
    {
        auto* renderer = go->GetComponent<SpriteRenderer>();
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->GetName() : "-";
    }

    // What the callbacks reported since the last call, then the frame shown: "i2,e@hit,F:b".
    std::string Take()
    {
        std::string out;
        for (const std::string& e : events) {
            out += (out.empty() ? "" : ",") + e;
        }
        // Clearing here makes each trace entry hold only what happened since the one before it.
        events.clear();
        return out + ":" + Shown();
    }

    // Index changes are recorded from before Play (Play keeps that callback), the rest from after it.
    void RecordIndexChanges()
    {
        animation->SetOnIndexChange([this](int index) { events.push_back("i" + std::to_string(index)); });
    }
    void RecordFinishAndEvents()
    {
        animation->SetOnFinish([this] { events.push_back("F"); });
        animation->SetOnEvent([this](std::string token) { events.push_back("e" + token); });
    }

    GameObject* go = nullptr;
    AnimationComponent* animation = nullptr;
    std::vector<std::string> events;
};

// The mark alone decides, not whether the token makes sense: "#x" is still a frame time. OM_
// inside a name makes an event, and the chain mark must match SCROVER exactly, in upper case and
// with nothing after it.
TEST_F(AnimationComponentTest, TokensAreClassifiedOnTheirTrimmedText)
{
    using C = AnimationComponent::TokenClass;
    struct Case
    {
        const char* token;
        C cls;
    };
    const Case cases[] = {
        {"#2", C::FrameTime},      {"#x", C::FrameTime},  {"@hit", C::Event},
        {"$sound", C::Event},      {"!shake", C::Event},  {"m01OM_ATTACK", C::Event},
        {"@%OM_REMOVE", C::Event}, {"SCROVER", C::Chain}, {"scrover", C::Frame},
        {"SCROVER2", C::Frame},    {"", C::Frame},        {"m018E074-5", C::Frame},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationComponent::Classify(c.token), c.cls) << c.token;
    }
}

// Spaces around the number and a single sign are accepted. A fraction, a second sign, a missing
// "#" or a value too large for an int gives no result.
TEST_F(AnimationComponentTest, AFrameTimeIsADecimalInteger)
{
    struct Case
    {
        const char* token;
        std::optional<int> units;
    };
    const Case cases[] = {
        {"#2", 2},
        {"#12", 12},
        {"# 3 ", 3},
        {"#-1", -1},
        {"#+4", 4},
        {"#x", std::nullopt},
        {"#", std::nullopt},
        {"#2.5", std::nullopt},
        {"#+-1", std::nullopt},
        {"#99999999999", std::nullopt},
        {"2", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationComponent::FrameTimeOf(c.token), c.units) << c.token;
    }
}

TEST_F(AnimationComponentTest, ScriptsStepAsTheirTokensSay)
{
    struct Case
    {
        const char* what;
        const char* script;
        bool loop;
        double dt;
        int frames;
        bool indexChanges;
        const char* trace; // after Play, then one entry per frame
    };
    // In the timing case "#2" makes 0.2 s per frame. Play shows a, the first step of 0.1 s keeps
    // it, the second moves to b at index 2, and two steps later the finish runs. In the loop case
    // the first @lap is missing from the trace because the event callback is set only after Play.
    const Case cases[] = {
        // Frame times of 2 units of 0.1 s; at the end the finish runs once and the component stops stepping.
        {"timing", "#2,a,b", false, 0.1, 6, true, "i1:a :a i2:b :b F:b :b :b"},
        // A frame time right after a frame applies to it, and the index reported is that of the time token.
        {"look-ahead", "a,#3,b", false, 0.3, 3, true, "i1:a i2:b F:b :b"},
        // A new component steps every frame; the event before the first frame fires on every lap.
        {"loop wrap", "@lap,a,b", true, 0.1, 4, false, ":a :b e@lap:a :b e@lap:a"},
        {"event between frames", "a,@hit,b", false, 0.1, 2, false, ":a e@hit:b F:b"},
        // Without a follow-on script the chain mark ends every walk: finish again at every step.
        {"chain without follow-on", "x,SCROVER", false, 0.1, 2, false, ":x F:x F:x"},
        // A missing frame keeps the previous picture and its time.
        {"missing frame", "#2,a,missing,b", false, 0.1, 6, true, "i1:a :a i2:a :a i3:b :b F:b"},
        {"blank tokens", " a , b ,#2, c", true, 0.2, 3, false, ":a :b :c :a"},
        {"events only before the end", "a,!end", false, 0.1, 2, false, ":a e!end,F:a :a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new component: a used one keeps its last frame time and, after a
        // script has ended, stays disabled.
        Object::DestroyImmediate(go);
        go = GameObject::Create("Animated");
        animation = go->AddComponent<AnimationComponent>();
        events.clear();
        if (c.indexChanges) {
            RecordIndexChanges();
        }
        ASSERT_EQ(animation->Play("Test", c.script, c.loop), animation);
        RecordFinishAndEvents();
        // This entry is taken before any app frame runs, so it shows what Play did by itself.
        std::string trace = Take();
        for (int i = 0; i < c.frames; ++i) {
            app.RunFrame(c.dt);
            trace += " " + Take();
        }
        EXPECT_EQ(trace, c.trace);
    }
}

// Two units of 0.1 s make 0.2 s per frame, and speed 2 halves that, so one step of 0.1 s reaches
// b. After the second Play the speed is 1 again, and the same 0.2 s takes two steps.
TEST_F(AnimationComponentTest, FramesLastTheirUnitsOfAnimationSpeedDividedByTheSpeed)
{
    animation->Play("Test", "#2,a,b", false);
    EXPECT_FLOAT_EQ(animation->FrameTime(), 0.2f);
    animation->SetSpeed(2);
    app.RunFrame(0.1);
    EXPECT_EQ(Shown(), "b");
    // The frame time stays in force across Play calls; the speed goes back to 1.
    animation->Play("Test", "c,d", true);
    EXPECT_FLOAT_EQ(animation->FrameTime(), 0.2f);
    EXPECT_EQ(animation->Speed(), 1.0f);
    app.RunFrame(0.1);
    EXPECT_EQ(Shown(), "c");
    app.RunFrame(0.1);
    EXPECT_EQ(Shown(), "d");
}

// Reaching SCROVER runs the finish once and makes "y,z" the current script. That script then loops
// without another finish, which gives x, y, z, y, z.
TEST_F(AnimationComponentTest, TheChainMarkHandsOverToTheFollowOnScript)
{
    animation->Play("Test", "x,SCROVER", true)->SetScroverAnim("y,z");
    int finishes = 0;
    animation->SetOnFinish([&] { ++finishes; });
    std::string trace = Shown();
    for (int i = 0; i < 4; ++i) {
        app.RunFrame(0.1);
        trace += Shown();
    }
    EXPECT_EQ(trace, "xyzyz");
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(animation->currentAnimation(), "y,z");
}

TEST_F(AnimationComponentTest, PlayClearsTheFinishAndEventCallbacksButKeepsTheIndexChange)
{
    int finishes = 0;
    int changes = 0;
    animation->SetOnFinish([&] { ++finishes; });
    animation->SetOnEvent([&](const std::string&) { ++finishes; });
    animation->SetOnIndexChange([&](int) { ++changes; });
    animation->Play("Test", "a,@e,b", true);
    // The index callback was set before Play and still reported the first frame.
    EXPECT_EQ(changes, 1);
    // This step passes @e, which would raise the shared counter if the old event callback were
    // still set.
    app.RunFrame(0.1);
    EXPECT_EQ(finishes, 0);

    // Setting the callback on Play's return value puts it after the clearing, so it survives and
    // runs when the single frame ends.
    animation->Play("Test", "a", false)->SetOnFinish([&] { ++finishes; });
    app.RunFrame(0.1);
    EXPECT_EQ(finishes, 1);
}

// The end of a script shows in IsEnabled(), while isPlaying() stays true. Play does not enable the
// component again, so it shows c but never steps on to d.
TEST_F(AnimationComponentTest, AnEndedScriptLeavesTheComponentDisabledAndALaterPlayDoesNotStep)
{
    animation->Play("Test", "a,b", false);
    app.RunFrames(3);
    EXPECT_FALSE(animation->IsEnabled());
    EXPECT_TRUE(animation->isPlaying());
    animation->Play("Test", "c,d", false);
    EXPECT_EQ(Shown(), "c");
    app.RunFrames(3);
    EXPECT_EQ(Shown(), "c");
}

// Frames are keyed by the raw token, so "a" and " a" are two entries that share one sprite. With b
// and missing that makes four; the time and event tokens are not loaded. A picture that cannot be
// found keeps its key with a null sprite.
TEST_F(AnimationComponentTest, EveryDifferentUntrimmedTokenIsLoadedOnce)
{
    animation->Play("Test", "a, a,a,b,missing,#2,@e", true);
    const auto& frames = animation->Frames();
    EXPECT_EQ(frames.size(), 4u);
    ASSERT_EQ(frames.count(" a"), 1u);
    EXPECT_EQ(frames.at(" a"), frames.at("a"));
    ASSERT_EQ(frames.count("missing"), 1u);
    EXPECT_EQ(frames.at("missing"), nullptr);
    EXPECT_EQ(animation->Tokens().size(), 7u);
}

TEST_F(AnimationComponentTest, TheDirectoryGetsItsSlashes)
{
    WritePicture("Shape/Army/Troop/walk0", 2, 2);
    for (const char* directory : {"Army/Troop", "/Army/Troop", "Army/Troop/", "Army\\Troop", "\\Army\\Troop\\"}) {
        animation->Play(directory, "walk0", true);
        EXPECT_EQ(Shown(), "walk0") << directory;
        // Without this, a directory that failed to load would still show walk0 from the previous
        // round and pass.
        go->GetComponent<SpriteRenderer>()->SetSprite(nullptr);
    }
    // Frames come from the mod folder first.
    WritePicture("kqmq2/Shape/Army/Troop/walk1", 3, 3);
    animation->Play("Army/Troop", "walk1", true);
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->GetSprite()->GetRect().width, 3);
}

// The refusal returns nullptr and the running script goes on untouched, so a call chained onto
// Play needs a script known not to be empty.
TEST_F(AnimationComponentTest, AnEmptyScriptIsRefusedAndChangesNothing)
{
    animation->Play("Test", "a,b", true);
    EXPECT_EQ(animation->Play("Test", "", false), nullptr);
    EXPECT_EQ(animation->currentAnimation(), "a,b");
    EXPECT_TRUE(animation->isPlaying());
}

// Events and times alone give nothing to show, so playing does not start and no sprite is set.
TEST_F(AnimationComponentTest, AScriptWithoutFramesDoesNotStart)
{
    animation->Play("Test", "@e,#2", false);
    EXPECT_FALSE(animation->isPlaying());
    app.RunFrames(3);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(AnimationComponentTest, APlayingComponentGivenALoopingScriptWithoutFramesStops)
{
    animation->Play("Test", "a,b", true);
    int eventCount = 0;
    EXPECT_EQ(animation->Play("Test", "@e,#2", true), animation);
    // Set after Play, which would have cleared it, so the count covers only what happens from here
    // on.
    animation->SetOnEvent([&](const std::string&) { ++eventCount; });
    EXPECT_FALSE(animation->isPlaying());
    app.RunFrames(3);
    EXPECT_EQ(eventCount, 0);
    // Resumed, the walk finds no frame: it stops within its step instead of walking for ever.
    animation->Resume();
    app.RunFrame(0.1);
    EXPECT_FALSE(animation->isPlaying());
    // One event means the walk went through the script a single time before giving up.
    EXPECT_EQ(eventCount, 1);
}

// Unlike an empty script, this returns the component but stops it. The old script stays current
// and its frame stays visible, and the error is logged by Play alone, not again on later frames.
TEST_F(AnimationComponentTest, AFrameTimeThatIsNoNumberIsRefusedAtPlayWithOneLine)
{
    animation->Play("Test", "a,b", true);
    EXPECT_EQ(animation->Play("Test", "#2,c,#fast,d", true), animation);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->currentAnimation(), "a,b");
    auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "AnimationComponent: the frame time \"#fast\" is not a number in \"#2,c,#fast,d\"");
    app.RunFrames(3);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
    EXPECT_EQ(Shown(), "a");
}

// One step after Resume shows b and not c, so the paused frames are not made up for.
TEST_F(AnimationComponentTest, PauseHoldsTheFrameAndResumeGoesOn)
{
    animation->Play("Test", "a,b,c", true);
    animation->Pause();
    EXPECT_TRUE(animation->isPause());
    EXPECT_FALSE(animation->isPlaying());
    app.RunFrames(3);
    EXPECT_EQ(Shown(), "a");
    animation->Resume();
    app.RunFrame(0.1);
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(animation->isPause());
}

// The index counts all tokens, not just frames. Starting at 1 fires @e and goes on to b at index
// 2; starting at 3 lands on c directly. Both take effect at once, without an app frame.
TEST_F(AnimationComponentTest, SetAnimationIndexWalksFromTheGivenToken)
{
    animation->Play("Test", "a,@e,b,c", true);
    std::vector<std::string> seen;
    animation->SetOnEvent([&](std::string token) { seen.push_back(token); });
    animation->SetAnimationIndex(1);
    EXPECT_EQ(Shown(), "b");
    EXPECT_EQ(animation->animIndex(), 2);
    EXPECT_EQ(seen, std::vector<std::string>{"@e"});
    animation->SetAnimationIndex(3);
    EXPECT_EQ(Shown(), "c");
}

TEST_F(AnimationComponentTest, TheGamesOwnScriptRemovesItsEffectAtTheEnd)
{
    for (const char* frame : {"m018E074-5", "m018E074-4", "m018E074-3", "m018E074-2"}) {
        WritePicture(std::string("Shape/Magic/") + frame, 2, 2);
    }
    // "#4" gives each of the five frames 0.4 s, so the remove event comes after about 2 s, inside
    // the 3 s advanced below. Repeating the last picture holds it for 0.8 s.
    animation->Play("Magic", "#4, m018E074-5, m018E074-4, m018E074-3, m018E074-2, m018E074-2, @%OM_REMOVE, SCROVER",
                    false);
    animation->SetOnEvent([&](const std::string& token) {
        if (token == "@%OM_REMOVE") {
            Object::Destroy(go);
        }
    });
    app.Advance(3.0);
    EXPECT_EQ(GameObject::Find("Animated"), nullptr);
}

// A renderer already on the object is reused, which keeps the count at one; an object without one
// gets it from Play.
TEST_F(AnimationComponentTest, TheSpriteRendererIsTakenOrAdded)
{
    auto* own = go->AddComponent<SpriteRenderer>();
    animation->Play("Test", "a", true);
    EXPECT_EQ(go->GetComponents<SpriteRenderer>().size(), 1u);
    EXPECT_EQ(own->GetSprite()->GetName(), "a");

    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<AnimationComponent>()->Play("Test", "b", true);
    ASSERT_NE(bare->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(bare->GetComponent<SpriteRenderer>()->GetSprite()->GetName(), "b");
}

} // namespace
