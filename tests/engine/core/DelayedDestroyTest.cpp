#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using DelayedDestroyTest = EngineTest;

// Frames of 1/60 s: the object is due once the game time has passed the delay.
TEST_F(DelayedDestroyTest, AnObjectGoesAtTheEndOfTheFrameInWhichItsDelayOfGameTimeRanOut)
{
    struct Case
    {
        float timeScale;
        float delay;
        int framesAlive; // frames after which it still exists
        int framesGone;  // frames after which it is gone
    };
    const Case cases[] = {
        {1.0f, 1.5f, 88, 91}, // 1.5 s is 90 frames
        {0.5f, 0.5f, 58, 61}, // half speed doubles the wait
        {1.0f, 0.0f, 0, 1},   // no delay: the end of this frame
        {1.0f, -1.0f, 0, 1},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        Ref<GameObject> go(GameObject::Create("burning"));
        Object::Destroy(go.Get(), c.delay);
        for (int frame = 0; frame < c.framesAlive; ++frame) {
            app.RunFrame();
        }
        EXPECT_TRUE(go) << "delay " << c.delay << " at scale " << c.timeScale;
        app.RunFrames(c.framesGone - c.framesAlive);
        EXPECT_FALSE(go) << "delay " << c.delay << " at scale " << c.timeScale;
    }
}

TEST_F(DelayedDestroyTest, APauseHoldsTheDelayAndTheWaitGoesOnAfterIt)
{
    Ref<GameObject> go(GameObject::Create("fallen"));
    Object::Destroy(go.Get(), 1.1f);
    app.RunFrames(30);
    Time::SetTimeScale(0);
    app.RunFrames(600);
    EXPECT_TRUE(go);
    Time::SetTimeScale(1);
    app.RunFrames(34);
    EXPECT_TRUE(go);
    app.RunFrames(3);
    EXPECT_FALSE(go);
}

TEST_F(DelayedDestroyTest, AnObjectDestroyedMeanwhileIsForgottenAndAChildGoesWithItsParent)
{
    Ref<GameObject> parent(GameObject::Create("man"));
    Ref<GameObject> effect(GameObject::Create("fire", parent->GetTransform()));
    Object::Destroy(effect.Get(), 1.5f);
    Object::Destroy(parent.Get());
    app.RunFrame();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(effect);
    // Nothing is left to go wrong when the delay runs out.
    app.RunFrames(100);
}

} // namespace
