/*
 * Tweens a transform's position, scale and angles and reads the result back from the transform
 * after frames of known length. The transform is also the tween's target, so its lifetime decides
 * whether the tween goes on. World tweens are checked under a moved, scaled or turned parent.
 * Rotations get the most cases, because by default each angle takes the shorter way round but must
 * end on the exact number asked for.
 */
#include "TweenFixture.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

class TransformTweensTest : public TweenTest
{
protected:
    Transform* t = GameObject::Create("mover")->GetTransform();

    // Degrees folded into 0..360.
    static float Fold(float degrees)
    {
        // fmod keeps the sign of its input: -10 stays -10 and becomes 350 in the next line.
        float f = std::fmod(degrees, 360.0f);
        return f < 0 ? f + 360.0f : f;
    }
};

TEST_F(TransformTweensTest, LocalMoveGoesToTheLocalTarget)
{
    t->SetLocalPosition({1, 2, 3});
    Ref<Tween> tw = TweenLocalMove(t, {5, 6, 7}, 1);
    tw->SetEase(Ease::Linear);
    EXPECT_EQ(tw->GetTarget(), t);
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(3, 4, 5));
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(5, 6, 7));
}

TEST_F(TransformTweensTest, MoveGoesToTheWorldTargetUnderAScaledParent)
{
    Transform* parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    t->SetParent(parent, false);
    TweenMove(t, {110, 20, 0}, 1)->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetPosition(), Vector3(105, 10, 0));
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetPosition(), Vector3(110, 20, 0));
    // The world target is turned back into local space: (110 - 100) / 2 = 5 and 20 / 2 = 10.
    EXPECT_EQ(t->GetLocalPosition(), Vector3(5, 10, 0));
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens)
{
    // Each tween may write only its own axis; writing the whole vector would undo the other two.
    // After 0.5 seconds X has done a quarter of its 2 seconds, -37.5, while Y and Z are half way.
    TweenLocalMoveY(t, 80, 1)->SetEase(Ease::Linear);
    TweenLocalMoveX(t, -150, 2)->SetEase(Ease::Linear);
    TweenLocalMoveZ(t, 4, 1)->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(-37.5f, 40, 2));
    app.RunFrame(1.5);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(-150, 80, 4));
}

TEST_F(TransformTweensTest, LocalScaleReachesItsTarget)
{
    t->SetLocalScale({1, 1, 1});
    // OutCubic gives 0.875 at half time, so the axes read 1 + 0.875, 1 + 2 * 0.875 and 1 - 2 *
    // 0.875.
    TweenLocalScale(t, {2, 3, -1}, 1)->SetEase(Ease::OutCubic);
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetLocalScale(), Vector3(1.875f, 2.75f, -0.75f));
    app.RunFrame(0.5);
    EXPECT_EQ(t->GetLocalScale(), Vector3(2, 3, -1));
    // A single number scales the three axes alike.
    TweenLocalScale(t, 0.5f, 1);
    app.RunFrame(1);
    EXPECT_EQ(t->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(TransformTweensTest, RotationFrom350To10GoesThroughZero)
{
    t->SetLocalEulerAngles({0, 0, 350});
    TweenLocalRotate(t, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    for (int i = 1; i < 10; ++i) {
        app.RunFrame(0.1);
        float z = Fold(t->GetLocalEulerAngles().z);
        SCOPED_TRACE(z);
        // The allowed arc crosses zero, hence two ranges joined by "or". The long way round would
        // pass through 180 and fail.
        EXPECT_TRUE(z >= 350.0f - 1e-3f || z <= 10.0f + 1e-3f);
        if (i == 5) {
            // Shifting by 180 before folding moves the break away from zero, so 359.9999 reads as
            // -0.0001 and not as far off.
            EXPECT_NEAR(Fold(z + 180) - 180, 0.0f, 1e-3f);
        }
    }
    app.RunFrame(0.1);
    EXPECT_EQ(t->GetLocalEulerAngles(), Vector3(0, 0, 10)); // exactly the value asked for
}

TEST_F(TransformTweensTest, EachAngleTurnsTheShorterWayRound)
{
    struct Case
    {
        float from;
        float to;
        float expectedHalfWay; // folded into 0..360
    };
    // Notable rows: -90 to 90 is exactly half a turn and goes forward through 0. 45 to 405 does
    // not turn at all, yet must end reading 405. 170 to -170 goes 20 degrees forward through 180.
    const Case cases[] = {
        {10, 350, 0},  {0, 270, 315}, {270, 0, 315}, {-90, 90, 0},
        {720, 30, 15}, {45, 405, 45}, {0, 100, 50},  {170, -170, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        t->SetLocalEulerAngles({c.from, 0, 0});
        TweenLocalRotate(t, {c.to, 0, 0}, 1)->SetEase(Ease::Linear);
        app.RunFrame(0.5);
        // The half degree keeps a result just under 360 close to 0.
        EXPECT_NEAR(Fold(t->GetLocalEulerAngles().x + 0.5f) - 0.5f, c.expectedHalfWay, 1e-3f);
        app.RunFrame(0.5);
        EXPECT_EQ(t->GetLocalEulerAngles().x, c.to);
    }
}

TEST_F(TransformTweensTest, FullRotationModeTurnsThroughEveryDegree)
{
    // The shorter way from 0 to 720 would be no turn at all; Full interpolates the plain numbers.
    TweenLocalRotate(t, {0, 720, 0}, 1, RotateMode::Full)->SetEase(Ease::Linear);
    app.RunFrame(0.25);
    EXPECT_FLOAT_EQ(t->GetLocalEulerAngles().y, 180.0f);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(t->GetLocalEulerAngles().y, 540.0f);
}

TEST_F(TransformTweensTest, IncrementalRotationKeepsTurning)
{
    TweenLocalRotate(t, {0, 0, 90}, 1)->SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    app.RunFrame(2.5);
    // Two finished loops give 180 and the half of the third adds 45.
    EXPECT_FLOAT_EQ(t->GetLocalEulerAngles().z, 225.0f);
}

TEST_F(TransformTweensTest, WorldRotateUnderARotatedParent)
{
    Transform* parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalEulerAngles({0, 0, 90});
    t->SetParent(parent, false);
    // The child starts at the parent's 90 degrees, so half way to 150 is 120 in the world and 30
    // locally.
    TweenRotate(t, {0, 0, 150}, 1)->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_NEAR(t->GetEulerAngles().z, 120.0f, 1e-3f);
    EXPECT_NEAR(t->GetLocalEulerAngles().z, 30.0f, 1e-3f);
    app.RunFrame(0.5);
    EXPECT_NEAR(t->GetEulerAngles().z, 150.0f, 1e-3f);
}

TEST_F(TransformTweensTest, MoveOutlivesTheComponentThatStartedIt)
{
    auto* starter = t->GetGameObject()->AddComponent<Tweenable>();
    TweenLocalMove(t, {10, 0, 0}, 1)->SetEase(Ease::Linear).SetIgnoreTimeScale(true).OnComplete(Record("moved"));
    // Only the component goes. The tween's target is the transform, which lives on with its
    // object.
    Object::Destroy(starter);
    app.RunFrame(1);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(events, std::vector<std::string>{"moved"});
}

TEST_F(TransformTweensTest, DestroyedObjectStopsItsMoveWithoutCallingBack)
{
    TweenLocalMove(t, {10, 0, 0}, 1)->OnComplete(Record("moved"));
    app.RunFrame(0.5);
    Object::Destroy(t->GetGameObject());
    // Two seconds of default frames, longer than the half second that was left.
    app.RunFrames(120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TransformTweensTest, NullTransformIsAnError)
{
    // The error comes when the tween is made, not in a later frame.
    EXPECT_THROW(TweenLocalMove(nullptr, {}, 1), std::runtime_error);
    EXPECT_THROW(TweenLocalRotate(nullptr, {}, 1), std::runtime_error);
}

} // namespace
