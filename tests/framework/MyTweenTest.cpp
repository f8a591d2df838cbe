/*
 * Steps a tween component through frames of chosen length and checks where the game object stands
 * and when the completion runs. Move attaches the tween to the shared object with a callback that
 * counts landings, so a test runs frames and then reads X and the count. Short moves close part of
 * the gap per frame and go on while time is stopped. Long moves run at constant speed on scaled
 * time, yet land when the real time is up.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/MyTween.h"

#include <string>

using namespace engine;

namespace {

class MyTweenTest : public EngineTest
{
protected:
    MyTweenTest() : go(GameObject::Create("Tip")) {}
    // The time scale is global, so a test that stopped time has to restore it or later tests would
    // start with a stopped clock.
    ~MyTweenTest() override { Time::SetTimeScale(1); }

    MyTween* Move(float time, Vector3 from, Vector3 to)
    {
        MyTween* tween = go->AddComponent<MyTween>();
        tween->TweenMoveCS(time, false, from, to, 0, [this] {
            ++completions;
            // The component has already removed itself.
            EXPECT_EQ(go->GetComponent<MyTween>(), nullptr);
        });
        return tween;
    }
    float X() const { return go->GetTransform()->GetLocalPosition().x; }

    GameObject* go;
    int completions = 0;
};

struct RateCase
{
    const char* name;
    int fps;
    float minRemaining; // of the distance, in the last frame before the landing
    float maxRemaining;
};

class MyTweenRateTest : public MyTweenTest, public testing::WithParamInterface<RateCase>
{
};

TEST_P(MyTweenRateTest, AShortMoveClosesFrameDependentFractionsAndLandsOnTime)
{
    const RateCase& c = GetParam();
    Move(0.5f, {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(X(), 0);
    float before = 0;
    int frames = 0;
    // The cap of 100 frames ends the loop if the completion does not come; the frame count below
    // then fails instead of the test hanging.
    while (completions == 0 && frames < 100) {
        before = X();
        app.RunFrame(1.0 / c.fps);
        ++frames;
    }
    EXPECT_EQ(frames, c.fps / 2);
    EXPECT_EQ(X(), 1000);
    // The share is measured before the landing frame. The ranges fit a step of about a fifth of
    // the gap per frame: 0.8^29 is about 0.0015 at 60 fps and 0.8^14 about 0.044 at 30 fps.
    const float remaining = (1000 - before) / 1000;
    EXPECT_GT(remaining, c.minRemaining);
    EXPECT_LT(remaining, c.maxRemaining);
}

INSTANTIATE_TEST_SUITE_P(Rates, MyTweenRateTest,
                         testing::Values(RateCase{"Sixty", 60, 0.0005f, 0.002f}, RateCase{"Thirty", 30, 0.03f, 0.05f}),
                         [](const testing::TestParamInfo<RateCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(MyTweenTest, ALongMoveRunsAtConstantSpeed)
{
    Move(2, {0, 0, 0}, {200, 0, 0});
    app.RunFrame(0.5);
    EXPECT_NEAR(X(), 50, 1e-3);
    app.RunFrame(0.5);
    EXPECT_NEAR(X(), 100, 1e-3);
    app.RunFrame(0.75);
    EXPECT_NEAR(X(), 175, 1e-3);
    EXPECT_EQ(completions, 0);
    app.RunFrame(0.25);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(MyTweenTest, ALongMoveStandsStillWhileTimeIsStoppedAndLandsWhenTheRealTimeIsUp)
{
    Move(2, {0, 0, 0}, {200, 0, 0});
    Time::SetTimeScale(0);
    app.RunFrame(1.0);
    // One real second of two has passed but no scaled time, so the object has not moved; the next
    // frame takes it straight to the end.
    EXPECT_EQ(X(), 0);
    app.RunFrame(1.0);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(MyTweenTest, AShortMoveGoesOnWhileTimeIsStopped)
{
    Move(0.5f, {0, 0, 0}, {100, 0, 0});
    Time::SetTimeScale(0);
    app.RunFrame(0.25);
    EXPECT_GT(X(), 0);
    app.RunFrame(0.25);
    EXPECT_EQ(X(), 100);
}

TEST_F(MyTweenTest, AMovePutsTheObjectAtTheStartAndACompletionMayStartTheNextMove)
{
    go->GetTransform()->SetLocalPosition({9, 9, 9});
    MyTween* tween = go->AddComponent<MyTween>();
    tween->TweenMoveCS(0.1f, true, {1, 2, 3}, {4, 5, 6}, 7, [this] {
        // The finished tween has already left the object when its completion runs, so this
        // attaches a fresh component for the second move.
        go->GetOrAddComponent<MyTween>()->TweenMoveCS(0.1f, false, {4, 5, 6}, {0, 0, 0}, 0, [this] { ++completions; });
    });
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
    // The speed is distance over time: the square root of 27 is about 5.196, and over 0.1 s that
    // gives about 51.96.
    EXPECT_FLOAT_EQ(tween->m_speed, Vector3(3, 3, 3).Magnitude() / 0.1f);
    app.Advance(0.1);
    app.Advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), Vector3());
    app.RunFrame();
    EXPECT_EQ(go->GetComponent<MyTween>(), nullptr);
}

TEST_F(MyTweenTest, ANativeCompletionClearsALuaOneAndItsArguments)
{
    MyTween* tween = go->AddComponent<MyTween>();
    tween->m_args = {Value(1), Value("x")};
    tween->TweenMoveCS(1, false, {}, {1, 0, 0}, 0, {});
    EXPECT_TRUE(tween->m_args.empty());
    EXPECT_FALSE(tween->m_onComplete);
    tween->TweenMove(1, false, {}, {1, 0, 0}, 0, LuaFunction(), {Value(2)});
    EXPECT_FALSE(tween->m_onCompleteCS);
    EXPECT_EQ(tween->m_args.size(), 1u);
}

TEST_F(MyTweenTest, AMoveOfNoTimeLandsInTheNextFrame)
{
    Move(0, {0, 0, 0}, {30, 0, 0});
    app.RunFrame();
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(completions, 1);
}

} // namespace
