/*
 * Runs single tweens through the engine's frame loop and checks the value they write, the
 * callbacks they make and the moment they end. The manager holds and advances them, so a test may
 * drop the returned Ref; a kept Ref turns false once its tween has ended. Time moves only through
 * the app's frame calls, whose argument is the frame length in seconds. Most tests write to the
 * fixture's value, and the start of a tween is read from it late, at the first step after any
 * delay.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <stdexcept>

using namespace engine;

namespace {

TEST_F(TweenTest, LinearTweenReachesItsTargetAtItsDuration)
{
    Ref<Tween> t = TweenValue(10, 1);
    app.RunFrame(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t);
    app.RunFrame(0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, SixtyFramesOfOneSixtiethFinishAOneSecondTween)
{
    Ref<Tween> t = TweenValue(10, 1);
    // Sixty additions of a rounded 1/60 can land just below 1, and the tween must still end on
    // this frame.
    app.RunFrames(60);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts)
{
    TweenValue(10, 1);
    value = 4; // changed after creation, before the first frame
    app.RunFrame(0.5);
    // Half way from 4 to 10, not from the 0 that was there at creation.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndInitRestoresIt)
{
    EXPECT_EQ(tweens.GetDefaultEase(), Ease::OutQuad);
    Ref<Tween> t = TweenFloat(
        nullptr, [this] { return value; }, [this](float v) { value = v; }, 100, 1);
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(value, 75.0f);

    tweens.SetDefaultEase(Ease::InCubic);
    tweens.SetDefaultTimeMode(TimeMode::Real);
    // The helper sets the ease but not the time mode, so the new default mode reaches this tween.
    Ref<Tween> u = TweenValue(1, 1);
    // Default is resolved at the time of this call: the tween stores InCubic itself. That is why
    // Init leaves it alone until Default is set again.
    u->SetEase(Ease::Default);
    EXPECT_EQ(u->GetEase(), Ease::InCubic);
    EXPECT_EQ(u->GetTimeMode(), TimeMode::Real);

    tweens.Init();
    EXPECT_EQ(tweens.GetDefaultEase(), Ease::OutQuad);
    EXPECT_EQ(tweens.GetDefaultTimeMode(), TimeMode::Scaled);
    EXPECT_EQ(u->GetEase(), Ease::InCubic); // running tweens keep their settings
    u->SetEase(Ease::Default);
    EXPECT_EQ(u->GetEase(), Ease::OutQuad);
}

TEST_F(TweenTest, DelayHoldsTheValueAndCountsTowardsTheEnd)
{
    Ref<Tween> t = TweenValue(10, 1);
    t->SetDelay(0.5f);
    app.RunFrame(0.25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsStarted());
    value = 2; // the start value is read when the delay ends
    // The total is now 0.75, which is 0.25 past the delay: 2 + 0.25 * (10 - 2) = 4.
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(value, 4.0f);
    app.RunFrame(0.75);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, LoopsRepeatByTheirType)
{
    struct Case
    {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expectedEveryHalfSecond;
    };
    // A frame that lands on a loop's end already shows the start of the next loop, so restart
    // reads 0 after one second. Only the last loop stays on its end. Each list has two samples per
    // loop, which is also how long the tween lives.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {5, 0, 5, 10}},
        {"yoyo twice returns to the start", 2, LoopType::Yoyo, {5, 10, 5, 0}},
        {"yoyo four times returns to the start", 4, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}},
        {"yoyo three times ends at the target", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {"incremental goes on from each end", 3, LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases end on different values, and the next tween reads its start from here.
        value = 0;
        Ref<Tween> t = TweenValue(10, 1);
        t->SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (size_t i = 0; i < c.expectedEveryHalfSecond.size(); ++i) {
            app.RunFrame(0.5);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expectedEveryHalfSecond);
        EXPECT_FALSE(t);
    }
}

TEST_F(TweenTest, RestartLoopsJumpBackWhileIncrementalOnesCarryOn)
{
    Ref<Tween> restart = TweenValue(10, 1);
    restart->SetLoops(2, LoopType::Restart);
    float other = 0;
    Ref<Tween> incremental = TweenFloat(
        nullptr, [&] { return other; }, [&](float v) { other = v; }, 10, 1);
    incremental->SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    // Both are a quarter into their second loop. Restart measures from 0 again, incremental from
    // the 10 it had reached.
    app.RunFrame(1.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, 12.5f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled)
{
    int completions = 0;
    Ref<Tween> t = TweenValue(1, 0.1f);
    t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Long enough to pass many loops of 0.1 seconds.
    app.Advance(30);
    EXPECT_TRUE(t);
    // Without a last loop there is no end to wait for; only a kill stops it.
    EXPECT_EQ(t->GetFullDuration(), std::numeric_limits<double>::infinity());
    t->Kill();
    EXPECT_FALSE(t);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, RealTimeTweensAdvanceWhileTimeScaleIsZero)
{
    float scaled = 0;
    float real = 0;
    Ref<Tween> s = TweenFloat(
        nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1);
    Ref<Tween> r = TweenFloat(
        nullptr, [&] { return real; }, [&](float v) { real = v; }, 10, 1);
    s->SetEase(Ease::Linear);
    r->SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    EXPECT_EQ(r->GetTimeMode(), TimeMode::Real);

    Time::SetTimeScale(0);
    app.RunFrame(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 5.0f);

    // At double speed a quarter second counts as a half for the scaled tween and stays a quarter
    // for the real one.
    Time::SetTimeScale(2);
    app.RunFrame(0.25);
    EXPECT_FLOAT_EQ(scaled, 5.0f);
    EXPECT_FLOAT_EQ(real, 7.5f);
}

TEST_F(TweenTest, CompletionIsCalledOnceAfterTheLastLoop)
{
    int completions = 0;
    int updates = 0;
    Ref<Tween> t = TweenValue(10, 1);
    t->SetLoops(3, LoopType::Restart).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    app.RunFrame(1);
    app.RunFrame(1);
    EXPECT_EQ(completions, 0);
    app.RunFrame(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t);
    app.RunFrames(5);
    EXPECT_EQ(completions, 1);
    // One update for each frame it ran, the completing frame included, and none in the five frames
    // after it.
    EXPECT_EQ(updates, 3);
}

TEST_F(TweenTest, KillStopsWithoutCompletion)
{
    int completions = 0;
    Ref<Tween> t = TweenValue(10, 1);
    t->OnComplete([&] { ++completions; });
    app.RunFrame(0.5);
    t->Kill();
    EXPECT_FALSE(t);
    app.RunFrame(1);
    // The value stays where the kill found it; there is no jump to either end.
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndCompletesOnce)
{
    int completions = 0;
    Ref<Tween> t = TweenValue(10, 1);
    t->SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    app.RunFrame(0.5);
    // The Ref reads as empty after the first kill, so the repeated call goes through the raw
    // pointer. It must not complete the tween a second time.
    Tween* raw = t.Get();
    raw->Kill(true);
    raw->Kill(true);
    EXPECT_FALSE(t);
    EXPECT_EQ(value, 0.0f); // the end of two yoyo loops is the start
    EXPECT_EQ(completions, 1);
    app.RunFrame(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillWithCompletionOfAnEndlessTweenEndsItsCurrentLoop)
{
    int completions = 0;
    Ref<Tween> t = TweenValue(10, 1);
    t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    app.RunFrame(1.5); // half way back in the second loop
    EXPECT_FLOAT_EQ(value, 5.0f);
    // An endless tween has no final value, so the end of the running loop is used. The second yoyo
    // loop runs backwards and ends at 0.
    t->Kill(true);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillWithCompletionBeforeTheFirstFrameCompletes)
{
    int completions = 0;
    Ref<Tween> t = TweenValue(10, 1);
    t->SetDelay(2).OnComplete([&] { ++completions; });
    // The delay has not passed and no start value was read, yet the kill still has to set the end
    // value and complete.
    t->Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTargetKillsEveryTweenOfThatTargetOnly)
{
    Tweenable* a = MakeTweenable("a");
    Tweenable* b = MakeTweenable("b");
    int completions = 0;
    Ref<Tween> a1 = TweenTweenable(a, 10, 1);
    // Tweens made by different adapters count under the same target, which gives the 2 below.
    Ref<Tween> a2 = TweenColor(a, &Tweenable::GetColor, &Tweenable::SetColor, Color::clear(), 1);
    Ref<Tween> b1 = TweenTweenable(b, 10, 1);
    a1->OnComplete([&] { ++completions; });
    EXPECT_TRUE(tweens.IsTweening(a));
    app.RunFrame(0.5);

    EXPECT_EQ(tweens.KillTarget(a), 2);
    EXPECT_FALSE(a1);
    EXPECT_FALSE(a2);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(tweens.IsTweening(a));
    // The killed tweens no longer count, even before another frame has run.
    EXPECT_EQ(tweens.KillTarget(a), 0);
    app.RunFrame(0.25);
    EXPECT_FLOAT_EQ(a->value, 5.0f);
    EXPECT_FLOAT_EQ(b->value, 7.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillTargetWithCompletionFinishesThem)
{
    Tweenable* a = MakeTweenable();
    Ref<Tween> t = TweenTweenable(a, 10, 1);
    t->OnComplete(Record("done"));
    app.RunFrame(0.25);
    EXPECT_EQ(tweens.KillTarget(a, true), 1);
    EXPECT_EQ(a->value, 10.0f);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, KillAllWithAndWithoutCompletion)
{
    TweenValue(10, 1)->OnComplete(Record("first"));
    TweenValue(10, 2)->OnComplete(Record("second"));
    EXPECT_EQ(tweens.KillAll(true), 2);
    // Completions come in the order the tweens were created, not by their durations.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    TweenValue(0, 1)->OnComplete(Record("third"));
    EXPECT_EQ(tweens.KillAll(), 1);
    // Still two events: without the argument, KillAll does not complete the third tween.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TweenOnADestroyedTargetEndsQuietly)
{
    Tweenable* a = MakeTweenable();
    int calls = 0;
    Ref<Tween> t = TweenTweenable(a, 10, 1);
    t->OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    app.RunFrame(0.5);
    // The first frame has already called OnUpdate, so counting starts again here.
    calls = 0;
    Object::Destroy(a->GetGameObject());
    app.RunFrame(0.25); // the object goes at the end of this frame; the tween still runs in it
    EXPECT_EQ(calls, 1);
    // This frame would have reached the full second, so a completion would have been due. The
    // target is gone, and the tween ends without a call.
    app.RunFrame(0.25);
    EXPECT_FALSE(t);
    EXPECT_EQ(calls, 1);
    app.RunFrame(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TargetDestroyedImmediatelyInsideAnotherTweensCallbackIsNotTouched)
{
    Tweenable* a = MakeTweenable();
    int calls = 0;
    // Created before the victim so that it runs first in the frame. The victim must then notice
    // its lost target within the same step, before calling its setter.
    Ref<Tween> killer = TweenValue(1, 1);
    Ref<Tween> victim = TweenTweenable(a, 10, 1);
    victim->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    killer->OnUpdate([a] { Object::DestroyImmediate(a->GetGameObject()); });
    // A full second, which would otherwise give the victim both an update and a completion.
    app.RunFrame(1);
    EXPECT_FALSE(victim);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ColourAdapterNeedsATarget)
{
    Tweenable* none = nullptr;
    // This adapter calls member functions on the target, so it cannot work without one. TweenFloat
    // accepts a null target, as the fixture does, but not a null getter.
    EXPECT_THROW(TweenColor(none, &Tweenable::GetColor, &Tweenable::SetColor, Color::clear(), 1), std::runtime_error);
    EXPECT_THROW(TweenFloat(
                     nullptr, nullptr, [](float) {}, 1, 1),
                 std::runtime_error);
}

TEST_F(TweenTest, CallbacksMayAddAndKillTweens)
{
    Ref<Tween> other = TweenValue(100, 10);
    Ref<Tween> spawned;
    float second = 0;
    Ref<Tween> first = TweenValue(10, 0.5f);
    // The callback ends one tween and adds another while the manager is in the middle of its step,
    // so the manager's list has to stand both.
    first->OnComplete([&] {
        other->Kill();
        first->Kill(true); // already completing: no second call
        spawned = TweenFloat(
            nullptr, [&] { return second; }, [&](float v) { second = v; }, 1, 1);
        spawned->SetEase(Ease::Linear);
        events.push_back("first done");
    });
    app.RunFrame(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"first done"});
    EXPECT_FALSE(other);
    // Asserted, because the later checks mean nothing if no tween was made.
    ASSERT_TRUE(spawned);
    EXPECT_EQ(second, 0.0f); // made during the tween step: it starts next frame
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, UpdateCallbackMayKillItsOwnTweenAndItsNeighbours)
{
    float b = 0;
    Ref<Tween> a = TweenValue(10, 1);
    Ref<Tween> bt = TweenFloat(
        nullptr, [&] { return b; }, [&](float v) { b = v; }, 10, 1);
    // Kills itself, then a neighbour that has not run in this frame, then whatever is left. The
    // neighbour's kill completes it, so b reads 10 although its own step did not come.
    a->OnUpdate([&] {
        a->Kill();
        bt->Kill(true);
        tweens.KillAll();
    });
    app.RunFrame(0.5);
    EXPECT_FALSE(a);
    EXPECT_FALSE(bt);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndOtherTweensGoOn)
{
    float b = 0;
    TweenValue(10, 1)->OnUpdate([] { throw std::runtime_error("bad update"); });
    // Created after the throwing tween, so it gets its step only if the error is caught for each
    // tween and not around the whole loop.
    TweenFloat(
        nullptr, [&] { return b; }, [&](float v) { b = v; }, 10, 1)
        ->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_TRUE(log.Contains("bad update"));
}

TEST_F(TweenTest, ACompletionThatThrowsStillEndsTheTween)
{
    Ref<Tween> stepped = TweenValue(10, 0.5f);
    // In a frame the manager catches and logs the error. The tween has to end anyway, or it would
    // complete again in the next frame.
    stepped->OnComplete([] { throw std::runtime_error("bad completion"); });
    app.RunFrame(0.5);
    EXPECT_FALSE(stepped);
    EXPECT_TRUE(log.Contains("bad completion"));

    Ref<Tween> killed = TweenValue(10, 1);
    killed->SetLoops(-1).OnComplete([] { throw std::runtime_error("bad kill"); });
    // A direct kill has no manager in between, so the error reaches the caller. The tween is ended
    // all the same.
    EXPECT_THROW(killed->Kill(true), std::runtime_error);
    EXPECT_FALSE(killed);
}

TEST_F(TweenTest, TweensAdvanceBetweenUpdateAndLateUpdate)
{
    struct Watcher : Component
    {
        float* value = nullptr;
        std::vector<float> seenInUpdate;
        std::vector<float> seenInLateUpdate;
        void Update() override { seenInUpdate.push_back(*value); }
        void LateUpdate() override { seenInLateUpdate.push_back(*value); }
    };
    auto* w = GameObject::Create("watcher")->AddComponent<Watcher>();
    // Set before the first frame, because Update reads through the pointer.
    w->value = &value;
    TweenValue(10, 1);
    app.RunFrame(0.5);
    app.RunFrame(0.5);
    // Update sees the value of the frame before, LateUpdate the one just written: the tween step
    // lies between them.
    EXPECT_EQ(w->seenInUpdate, (std::vector<float>{0, 5}));
    EXPECT_EQ(w->seenInLateUpdate, (std::vector<float>{5, 10}));
}

TEST_F(TweenTest, ZeroDurationTweenEndsOnItsFirstFrame)
{
    // With no duration there is no progress to divide out; the first step goes straight to the
    // target and completes.
    Ref<Tween> t = TweenValue(3, 0);
    t->OnComplete(Record("done"));
    app.RunFrame();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(t);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, DestroyingATweenAsAnObjectKillsIt)
{
    Ref<Tween> t = TweenValue(10, 1);
    // A tween is an engine Object too, so the general way of destroying one must end it like a
    // kill.
    Object::DestroyImmediate(t.Get());
    EXPECT_FALSE(t);
}

} // namespace
