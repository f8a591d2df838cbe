/*
 * Checks that ADButtonAni swells its object to 1.2 times its size and back over two seconds,
 * repeatedly and in real time. The tests advance the app by hand and read the local scale.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/ads/ADButtonAni.h"

using namespace engine;

namespace {

using ADButtonAniTest = EngineTest;

TEST_F(ADButtonAniTest, TheButtonGrowsToOnePointTwoTimesInASecondAndShrinksBackInRealTime)
{
    GameObject* button = GameObject::Create("BtnAD");
    button->GetTransform()->SetLocalScale({2, 2, 2});
    button->AddComponent<ADButtonAni>();
    // The breath ignores the game's time scale.
    Time::SetTimeScale(0);
    struct Case
    {
        double at;
        float scale;
    };
    // With a base of 2 the peak is 2 * 1.2 = 2.4, and the half-way points are 2.2.
    const Case cases[] = {{0.5, 2.2f}, {1.0, 2.4f}, {1.5, 2.2f}, {2.0, 2.0f}};
    double now = 0;
    for (const Case& c : cases) {
        // Advance takes a duration, so the absolute times of the table are turned into
        // differences.
        app.Advance(c.at - now);
        now = c.at;
        const Vector3 s = button->GetTransform()->GetLocalScale();
        EXPECT_NEAR(s.x, c.scale, 0.02) << c.at;
        EXPECT_EQ(s.x, s.y) << c.at;
        EXPECT_EQ(s.x, s.z) << c.at;
    }
    // The next breath follows at once.
    app.Advance(0.5);
    EXPECT_GT(button->GetTransform()->GetLocalScale().x, 2.1f);
    Time::SetTimeScale(1);
}

TEST_F(ADButtonAniTest, AButtonShownAgainStartsAFreshBreathFromItsOwnSize)
{
    GameObject* button = GameObject::Create("BtnAD");
    auto* ani = button->AddComponent<ADButtonAni>();
    app.Advance(0.5);
    EXPECT_TRUE(ani->isBreathing);
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(ani->isBreathing);
    app.Advance(0.5);
    // Had the second breath started from the half-grown 1.1, this would be about 1.21.
    EXPECT_NEAR(button->GetTransform()->GetLocalScale().x, 1.1, 0.02);
}

} // namespace
