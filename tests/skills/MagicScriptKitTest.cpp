/*
 * Exercises the static helpers of Kit against a duel started without skill rows, checking when a
 * continuation runs, what is left on the field and which clock decides. The timing tests start
 * effects, hand over a lambda that counts or records, and let frames pass with RunFor before
 * comparing the result with what Effects() still holds. Those lambdas write into locals of the
 * test body, so the test has to outlast the frames in which they can fire. The remaining tests
 * cover random points, mirroring, stepping arithmetic and the region hit, which reports through an
 * observer on War().
 */
#include "skills/MagicScriptKit.h"
#include "skills/SkillDuelFixture.h"

#include "framework/AnimationComponent.h"

namespace {

using Kit = MagicScriptKit;

class MagicScriptKitTest : public SkillDuelTest
{
protected:
    // Two effect ids get data here. 79999 gets none, and the tests use it as the id that cannot be
    // found.
    MagicScriptKitTest()
    {
        StartDuel({});
        WriteEffects({"70001", "70002"});
    }
};

TEST_F(MagicScriptKitTest, APlayedOnceEffectGoesWhenItFinishesAndThenTheNextStepRuns)
{
    int after = 0;
    AnimationComponent* effect = Kit::EffectOnce("70001", {10, 0, 20}, [&] { ++after; });
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform()->GetLocalPosition(), engine::Vector3(10, 0, 20));
    EXPECT_EQ(effect->GetTransform()->GetLocalScale(), engine::Vector3(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(effect->GetTransform()->GetParent(), ManRoot()->GetTransform());
    // The effect is on the field before any frame passes and gone 0.1 s later, the same span in
    // which its continuation must run exactly once.
    ASSERT_EQ(Effects().size(), 1u);
    RunFor(0.1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(MagicScriptKitTest, AStepWaitingOnAMissingEffectRunsAtOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(Callback<>)> step;
    };
    const Case cases[] = {
        {"played once", [](Callback<> then) { Kit::EffectOnce("79999", {}, std::move(then)); }},
        {"fade of nothing", [](Callback<> then) { Kit::FadeOutThenDestroy(nullptr, 0.5f, std::move(then)); }},
        {"fade without a sprite",
         [](Callback<> then) {
             // The object exists but has nothing to fade, so the 0.5 s must not be waited for
             // either.
             Kit::FadeOutThenDestroy(engine::GameObject::Create("Plain", ManRoot()->GetTransform()), 0.5f,
                                     std::move(then));
         }},
        {"move of nothing", [](Callback<> then) { Kit::MoveThenDestroy(nullptr, {}, std::move(then)); }},
        {"finish of nothing", [](Callback<> then) { Kit::DestroyOnFinish(nullptr, std::move(then)); }},
        {"finish and fade of nothing",
         [](Callback<> then) { Kit::FinishThenFade(nullptr, Kit::NewQueue(), Kit::NewQueue(), 0.5f, std::move(then)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing per case also drops whatever the first case logged about 79999, so the count
        // after the loop sees just the message of the call right before it.
        log.Clear();
        int after = 0;
        c.step([&] { ++after; });
        // Checked before any frame passes, so the continuation has to run inside the call itself.
        // If it were dropped, a script chaining its steps would stop there.
        EXPECT_EQ(after, 1);
    }
    EXPECT_EQ(Kit::Effect("79999", {}, true), nullptr);
    EXPECT_EQ(log.Count("魔法模型不存在! key: 79999"), 1u);
    RunFor(0.1);
    EXPECT_TRUE(Effects().empty());
}

// Effects that finish one after another leave their queues oldest first; the fades' completions find the shared
// queues after the script that filled them is gone.
TEST_F(MagicScriptKitTest, FinishedEffectsFadeAndGoOldestFirstFromQueuesTheyShare)
{
    Kit::ObjectQueue shown = Kit::NewQueue();
    Kit::ObjectQueue hiding = Kit::NewQueue();
    std::vector<size_t> fadingAtEachEnd;
    for (int i = 0; i < 3; ++i) {
        AnimationComponent* effect = Kit::Effect("70001", {static_cast<float>(i), 0, 0}, false);
        // The copy of hiding in the capture keeps the queue reachable after the test resets its
        // own handle below; by reference the lambda would dereference null. The starts are 0.05 s
        // apart and each fade lasts 0.2 s, so the fades overlap: the first completion finds 2
        // objects still fading, then 1, then 0. An object has therefore left the queue before its
        // own completion runs.
        Kit::FinishThenFade(effect, shown, hiding, 0.2f, [&, hiding] { fadingAtEachEnd.push_back(hiding->size()); });
        RunFor(0.05);
    }
    // A weak handle adds no owner, so it can show whether the pending completions were the last to
    // hold the queue.
    std::weak_ptr<std::deque<engine::Ref<engine::GameObject>>> weakShown = shown;
    shown.reset();
    hiding.reset();
    RunFor(1);
    EXPECT_EQ(fadingAtEachEnd, (std::vector<size_t>{2, 1, 0}));
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(weakShown.expired()) << "the queues go with the last completion";

    Kit::ObjectQueue strikes = Kit::NewQueue();
    Kit::DestroyOldestOnFinish(Kit::Effect("70001", {}, false), strikes);
    Kit::DestroyOldestOnFinish(Kit::Effect("70002", {}, false), strikes);
    EXPECT_EQ(strikes->size(), 2u);
    RunFor(0.2);
    EXPECT_TRUE(strikes->empty());
    EXPECT_TRUE(Effects().empty());
    // An empty queue yields null instead of failing.
    EXPECT_EQ(Kit::TakeOldest(strikes), nullptr);
}

TEST_F(MagicScriptKitTest, FadesAndScalesRunOnGameTimeWhileMovesAndTimersRunOnRealTime)
{
    struct Ends
    {
        // A slot still at -1 means its completion never ran, which the range checks below reject.
        double fade = -1, scale = -1, move = -1, timer = -1;
    } ends;
    BattleFightingControl_CS::Instance().m_isSpeedUp = true;
    War().SetIsPause(false);
    // The figures below depend on this scale: 0.6 s of game time at 1.5 pass in 0.4 s of real
    // time, while the 0.6 s timer takes the full 0.6 s.
    ASSERT_EQ(engine::Time::timeScale(), 1.5f);
    const double start = engine::Time::realtimeSinceStartup();
    auto at = [&](double& slot) { return [&slot, start] { slot = engine::Time::realtimeSinceStartup() - start; }; };
    Kit::FadeOutThenDestroy(Kit::Effect("70001", {}, true)->GetGameObject(), 0.6f, at(ends.fade));
    Kit::ScaleThen(Kit::Effect("70001", {}, true)->GetGameObject(), 0.6f, {0.4f, 0.4f, 0.4f}, {1.2f, 1.2f, 1.2f},
                   at(ends.scale));
    Kit::MoveThenDestroy(Kit::Effect("70001", {}, true)->GetGameObject(), {50, 50, 0}, at(ends.move));
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    Kit::After(owner, 0.6f, at(ends.timer));
    RunFor(1.0);
    EXPECT_NEAR(ends.fade, 0.4, 0.02);
    EXPECT_NEAR(ends.scale, 0.4, 0.02);
    EXPECT_NEAR(ends.move, 0.5, 0.02);
    EXPECT_NEAR(ends.timer, 0.6, 0.02);
    EXPECT_EQ(Effects().size(), 1u) << "the scaled effect stays, the faded and the moved ones went";
}

TEST_F(MagicScriptKitTest, ATimerOrGuardedCallbackOfAScriptThatIsGoneDoesNothing)
{
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    int timer = 0;
    int guarded = 0;
    Kit::After(owner, 0.2f, [&] { ++timer; });
    Callback<> later = Kit::Guarded(owner, [&] { ++guarded; });
    engine::Object::Destroy(owner->GetGameObject());
    // Called straight after Destroy, before a frame has passed, so the guard must already refuse
    // at that moment and not a frame later.
    later();
    RunFor(0.5);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(guarded, 0);
}

TEST_F(MagicScriptKitTest, WhenTheFieldGoesNoCompletionOfItsEffectsRuns)
{
    int completions = 0;
    auto count = [&] { ++completions; };
    Kit::EffectOnce("70001", {}, count);
    Kit::FadeOutThenDestroy(Kit::Effect("70001", {}, true)->GetGameObject(), 0.5f, count);
    Kit::MoveThenDestroy(Kit::Effect("70002", {}, true)->GetGameObject(), {40, 0, 0}, count);
    Kit::ScaleThen(Kit::Effect("70002", {}, true)->GetGameObject(), 0.5f, {1, 1, 1}, {2, 2, 2}, count);
    War().UnInitialize();
    // One second is longer than the 0.5 s given to the fade and the scale, so a surviving
    // completion would have had time to count.
    RunFor(1.0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MagicScriptKitTest, RandomPointsStayInsideTheirHalfOpenRanges)
{
    const engine::Vector3 centre{100, 0, -40};
    int lowX = 0, lowZ = 0;
    for (int i = 0; i < 2000; ++i) {
        engine::Vector3 p = Kit::Scatter(centre, 3, 2);
        ASSERT_GE(p.x, 97);
        ASSERT_LT(p.x, 103);
        ASSERT_GE(p.z, -42);
        ASSERT_LT(p.z, -38);
        // Exact equality works because whole-number offsets are expected: x then has the six
        // values 97 to 102 and z the four values -42 to -39, so 2000 draws are practically certain
        // to reach both low ends.
        lowX += p.x == 97;
        lowZ += p.z == -42;
        const float f = Kit::RandomFloat(0.8f, 1.2f);
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.2f);
    }
    EXPECT_GT(lowX, 0);
    EXPECT_GT(lowZ, 0);
}

TEST_F(MagicScriptKitTest, OnlyALeftCastersEffectIsMirrored)
{
    for (int side : {1, 2, 3}) {
        AnimationComponent* effect = Kit::Effect("70002", {}, true);
        Kit::Mirror(effect->GetGameObject(), side);
        EXPECT_EQ(effect->GetTransform()->GetLocalScale().x, side == 1 ? -0.4f : 0.4f) << side;
    }
    // A quarter turn at radius 100 puts the point at z = 10 + 100 = 110; the tolerance absorbs the
    // rounding of the trigonometry.
    EXPECT_NEAR(Kit::CirclePoint({10, 0, 10}, 100, 90).z, 110, 1e-3);
    EXPECT_EQ(Kit::StepToward({0, 0, 0}, {10, 0, 0}, 4), engine::Vector3(4, 0, 0));
    // The target is 3 away and the step is 4, so the result stops on the target and does not
    // overshoot to 4.
    EXPECT_EQ(Kit::StepToward({0, 0, 0}, {3, 0, 0}, 4), engine::Vector3(3, 0, 0));
}

} // namespace

TEST_F(MagicScriptKitTest, TheRegionHitStrikesTheOtherSideAroundThePointAndIsWatched)
{
    struct Seen
    {
        int side;
        int damage;
        engine::Vector3 point;
        int region;
        bool isFire;
        bool damaged;
    };
    std::vector<Seen> seen;
    // The observer writes into the local vector, so it is removed before the first assertion that
    // could leave the test early.
    War().m_magicHitObserver = [&](int side, int damage, engine::Vector3 point, int region, bool isFire,
                                   bool damaged) { seen.push_back({side, damage, point, region, isFire, damaged}); };
    const engine::Vector3 centre = Kit::EnemyCentre(2);
    EXPECT_EQ(centre, engine::Vector3(200, 0, 20));
    const bool near = Kit::HitRegion(1, 40, centre, 100, true);
    const bool far = Kit::HitRegion(1, 40, {-900, 0, 0}, 100, false);
    War().m_magicHitObserver = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].side, 1);
    EXPECT_EQ(seen[0].damage, 40);
    EXPECT_EQ(seen[0].point, centre);
    EXPECT_EQ(seen[0].region, 100);
    EXPECT_TRUE(seen[0].isFire);
    // The flag given to the observer has to agree with what HitRegion returned for the same
    // strike.
    EXPECT_EQ(seen[0].damaged, near);
    EXPECT_FALSE(seen[1].isFire);
    EXPECT_FALSE(far);
}
