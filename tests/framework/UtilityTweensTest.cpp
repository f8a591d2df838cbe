/*
 * Drives the fades, moves, turns, scales and kills of Utility frame by frame and checks the
 * object's state in between. The tests start tweens on an object, step the app with RunFor and
 * read back its colour or transform, while the callback from Count records finished tweens in
 * `completions`. Time advances by hand in steps of 0.05 s, so values half way through a tween can
 * be stated as numbers. Start values are checked before the first frame, because the tweens apply
 * them in the call itself.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "framework/MyTween.h"
#include "framework/Utility.h"

#include <cmath>

using namespace engine;

namespace {

class UtilityTweensTest : public EngineTest
{
protected:
    UtilityTweensTest() : go(GameObject::Create("Picture")) {}
    // The time scale is global and some tests set it to 0. Restoring it here also covers a test
    // that ends early on a fatal assertion.
    ~UtilityTweensTest() override { Time::SetTimeScale(1); }

    // Frames of 0.05 s until `seconds` have passed.
    void RunFor(double seconds)
    {
        // Rounded, not truncated: in doubles 0.15 / 0.05 comes out just below 3, and a plain cast
        // would lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds / 0.05)); frames > 0; --frames) {
            app.RunFrame(0.05);
        }
    }
    engine::Callback<> Count()
    {
        return [this] { ++completions; };
    }
    Vector3 Position() const { return go->GetTransform()->GetLocalPosition(); }

    GameObject* go;
    int completions = 0;
};

// The angle in 0..360.
float Wrapped(float degrees)
{
    // fmod keeps the sign of its argument, so -10 stays -10 and needs the added turn to become
    // 350, while 370 becomes 10 directly.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// The fade sets alpha to 1 in the call, whatever it was before (0.3 here), then falls linearly:
// 0.5 after half of the 0.5 s. Only alpha is written, so red and blue keep their values.
TEST_F(UtilityTweensTest, ASpriteFadeOutStartsOpaqueKeepsItsTintAndCallsBackOnce)
{
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetColor(Color(0.2f, 0.4f, 0.6f, 0.3f));
    Utility::SetSpriteFadeOutCS(go, 0.5f, Count());
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1);
    RunFor(0.25);
    EXPECT_NEAR(renderer->GetColor().a, 0.5f, 1e-4);
    EXPECT_EQ(completions, 0);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(renderer->GetColor().b, 0.6f);
    // As long again as the fade itself, to show that the completion doesn't repeat.
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(UtilityTweensTest, ASpriteFadeInGoesFromClearToOpaque)
{
    auto* renderer = go->AddComponent<SpriteRenderer>();
    Utility::SetSpriteFadeInCS(go, 0.2f, Count());
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1);
    EXPECT_EQ(completions, 1);
}

// These forms get an empty LuaFunction and no arguments, and must still run to their end alpha.
TEST_F(UtilityTweensTest, ImageFadesReachTheirAlpha)
{
    auto* image = go->AddComponent<Image>();
    Utility::SetImageFadeOut(go, 0.1f, LuaFunction(), {});
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    Utility::SetImageFadeIn(go, 0.1f, LuaFunction(), {});
    RunFor(0.1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
}

// Tries both mismatches, sprite fades on an Image and image fades on a sprite. The zero count
// shows that no tween was made, and the unchanged alpha that the jump to the start value is
// skipped too.
TEST_F(UtilityTweensTest, AFadeWithoutItsComponentDoesNothingAndNeverCallsBack)
{
    go->AddComponent<Image>();
    Utility::SetSpriteFadeInCS(go, 0.1f, Count());
    Utility::SetSpriteFadeOutCS(go, 0.1f, Count());
    Utility::SetSpriteFadeInCS(nullptr, 0.1f, Count());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->GetColor().a, 1);

    GameObject* sprite = GameObject::Create("Sprite");
    sprite->AddComponent<SpriteRenderer>()->SetColor(Color(1, 1, 1, 0.5f));
    Utility::SetImageFadeIn(sprite, 0.1f, LuaFunction(), {});
    Utility::SetImageBlink(sprite);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    EXPECT_FLOAT_EQ(sprite->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f);
    // Five times the length of the fades, so one started by mistake would have finished and been
    // counted.
    RunFor(0.5);
    EXPECT_EQ(completions, 0);
}

TEST_F(UtilityTweensTest, ABlinkGoesBackAndForthWithoutEnd)
{
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color(1, 0, 0, 0.2f));
    Utility::SetImageBlink(go);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    // One leg takes 0.1 s, which is two frames: 1 to 0.5 to 0, then back. The eight values are two
    // full cycles, and they start from the alpha of 1 that the call sets, not from 0.2.
    const float expected[] = {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1};
    for (float alpha : expected) {
        app.RunFrame(0.05);
        EXPECT_NEAR(image->GetColor().a, alpha, 1e-4);
    }
    // 200 frames, or 50 more cycles. The tween is looked up by the Image, not by its object.
    RunFor(10);
    EXPECT_TRUE(TweenManager::Instance().IsTweening(image));
    EXPECT_FLOAT_EQ(image->GetColor().r, 1);
}

TEST_F(UtilityTweensTest, AMoveToADestinationArrivesInHalfASecondOfRealTimeEvenWhenTimeStands)
{
    go->GetTransform()->SetLocalPosition({1, 2, 0});
    Utility::SetTimeScale(0);
    EXPECT_EQ(Time::timeScale(), 0);
    Utility::TweenMoveCS(go, Vector3{5, 2, 0}, Count());
    RunFor(0.45);
    // Nine of the ten frames have run. The tenth must both land exactly on the destination and run
    // the completion.
    EXPECT_NE(Position(), (Vector3{5, 2, 0}));
    EXPECT_EQ(completions, 0);
    RunFor(0.05);
    EXPECT_EQ(Position(), (Vector3{5, 2, 0}));
    EXPECT_EQ(completions, 1);

    // The Lua form without a function lands alike.
    GameObject* other = GameObject::Create("Other");
    other->GetTransform()->SetLocalPosition({1, 2, 0});
    Utility::TweenMove(other, Vector3{5, 2, 0}, LuaFunction(), {});
    RunFor(0.5);
    EXPECT_EQ(other->GetTransform()->GetLocalPosition(), (Vector3{5, 2, 0}));
}

// Each move begins while the object stands elsewhere, so the jump to the first point is visible
// before any frame runs. The second form takes no duration and uses 0.5 s.
TEST_F(UtilityTweensTest, MovesBetweenTwoPointsStartAtTheFirst)
{
    Utility::TweenMoveCS(go, 2.0f, true, 9, Vector3{0, 0, 0}, Vector3{10, 0, 0}, Count());
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    RunFor(2);
    EXPECT_EQ(Position(), (Vector3{10, 0, 0}));
    Utility::TweenMoveCS(go, Vector3{3, 3, 0}, Vector3{4, 4, 0}, Count());
    EXPECT_EQ(Position(), (Vector3{3, 3, 0}));
    RunFor(0.5);
    EXPECT_EQ(Position(), (Vector3{4, 4, 0}));
    Utility::TweenMove(go, 0.2f, false, Vector3{1, 1, 1}, Vector3{2, 2, 2}, LuaFunction(), {});
    EXPECT_EQ(Position(), (Vector3{1, 1, 1}));
    RunFor(0.2);
    EXPECT_EQ(Position(), (Vector3{2, 2, 2}));
    // Two of the three moves were given the counter; the last has an empty LuaFunction.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(go->GetComponent<MyTween>(), nullptr);
}

// The inner move starts on the same object while the first is still completing, so ending the
// first must not remove it. It begins at (1, 0, 0) and takes its own 0.5 s, hence one completion
// and then two.
TEST_F(UtilityTweensTest, AMoveStartedFromItsOwnCompletionRuns)
{
    Utility::TweenMoveCS(go, Vector3{0, 0, 0}, Vector3{1, 0, 0}, [this] {
        ++completions;
        Utility::TweenMoveCS(go, Vector3{2, 0, 0}, Count());
    });
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
    RunFor(0.5);
    EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(completions, 2);
}

TEST_F(UtilityTweensTest, KillTweenStopsTheMoveWhereItIsAndItsCompletionNeverRuns)
{
    Utility::TweenMoveCS(go, Vector3{0, 0, 0}, Vector3{10, 0, 0}, Count());
    // Four of the ten frames, so the move is under way but far from landing. The kill must leave
    // the object there, neither at the start nor at the end.
    RunFor(0.2);
    const Vector3 stopped = Position();
    EXPECT_GT(stopped.x, 0);
    Utility::KillTween(go);
    RunFor(1);
    EXPECT_EQ(Position(), stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(go->GetComponent<MyTween>(), nullptr);

    // Nothing to kill, or not a scene object: nothing happens.
    Utility::KillTween();
    Utility::KillTween(go);
    Utility::KillTween(nullptr);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    // This move is running when KillTween gets the renderer. Its completion shows that a component
    // is ignored even if it sits on the moving object.
    Utility::TweenMoveCS(go, Vector3{0, 0, 0}, Count());
    Utility::KillTween(renderer);
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
}

// Kills the moves of its own object from its update, which runs before the move's in the same frame.
class KillOnUpdate : public Component
{
public:
    // Off at first, so the move can come within one frame of landing before the kill.
    bool armed = false;

protected:
    void Update() override
    {
        if (armed) {
            Utility::KillTween(GetGameObject());
        }
    }
};

// After nine of ten frames the next one would land. The kill comes earlier in that frame, so
// neither the last step nor the completion happens. The second frame would reveal a completion
// that was merely postponed.
TEST_F(UtilityTweensTest, AKillInTheFrameOfTheLandingStillPreventsTheCompletion)
{
    auto* killer = go->AddComponent<KillOnUpdate>();
    Utility::TweenMoveCS(go, Vector3{0, 0, 0}, Vector3{10, 0, 0}, Count());
    RunFor(0.45);
    killer->armed = true;
    RunFor(0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(Position().x, 10);
}

// The turn from 350 to 10 degrees goes forward by 20, not back by 340. Half way it has done 17.5,
// and 350 + 17.5 = 367.5 wraps to 7.5. Angles are wrapped before comparing because 350 may equally
// be held as -10.
TEST_F(UtilityTweensTest, BothTurnFormsLeaveTheSameStateAndKeepTheScale)
{
    GameObject* other = GameObject::Create("Other");
    for (GameObject* o : {go, other}) {
        o->GetTransform()->SetLocalScale({2, 3, 1});
    }
    Utility::TweenRotate(go, 1, false, {0, 0, 350}, {0, 0, 10}, LuaFunction());
    Utility::TweenRotateCS(other, 1, false, {0, 0, 350}, {0, 0, 10}, Count());
    EXPECT_NEAR(Wrapped(go->GetTransform()->GetLocalEulerAngles().z), 350, 1e-3);
    RunFor(0.5);
    // Cubic ease-out at half time: 0.875 of the 20 degrees the short way, through 0.
    EXPECT_NEAR(Wrapped(go->GetTransform()->GetLocalEulerAngles().z), 7.5f, 1e-2);
    EXPECT_NEAR(Wrapped(other->GetTransform()->GetLocalEulerAngles().z), 7.5f, 1e-2);
    RunFor(0.5);
    EXPECT_NEAR(Wrapped(go->GetTransform()->GetLocalEulerAngles().z), 10, 1e-3);
    EXPECT_NEAR(Wrapped(other->GetTransform()->GetLocalEulerAngles().z), 10, 1e-3);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(other->GetTransform()->GetLocalScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), other->GetTransform()->GetLocalPosition());
    EXPECT_EQ(completions, 1);
}

// The flag after the duration selects real time. With the time scale at 0 the two flagged tweens
// on `go` finish side by side, while the unflagged one is held at its start, not dropped, and
// completes once the scale is 1 again.
TEST_F(UtilityTweensTest, TurnsAndScalesIgnoringTheTimeScaleRunInRealTime)
{
    GameObject* scaled = GameObject::Create("Scaled");
    Utility::SetTimeScale(0);
    Utility::TweenRotateCS(go, 0.5f, true, {0, 0, 0}, {0, 0, 90}, Count());
    Utility::TweenScaleCS(go, 0.5f, true, {1, 1, 1}, {2, 2, 2}, Count());
    Utility::TweenScaleCS(scaled, 0.5f, false, {1, 1, 1}, {2, 2, 2}, Count());
    RunFor(0.5);
    EXPECT_NEAR(go->GetTransform()->GetLocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(scaled->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(completions, 2);
    Utility::SetTimeScale(1);
    RunFor(0.5);
    EXPECT_EQ(scaled->GetTransform()->GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(completions, 3);
}

TEST_F(UtilityTweensTest, AScaleJumpsToItsStartAndEasesOut)
{
    Utility::TweenScale(go, 1, false, {0, 0, 0}, {8, 8, 8}, LuaFunction());
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{0, 0, 0}));
    RunFor(0.5);
    // The cubic ease-out has covered 0.875 of the way at half time: 8 * 0.875 = 7.
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 7, 1e-3);
    RunFor(0.5);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{8, 8, 8}));
    // Null objects are ignored.
    Utility::TweenScaleCS(nullptr, 1, false, {}, {}, Count());
    Utility::TweenRotateCS(nullptr, 1, false, {}, {}, Count());
    Utility::TweenMoveCS(nullptr, Vector3{1, 1, 1}, Count());
    RunFor(1);
    EXPECT_EQ(completions, 0);
}

} // namespace
