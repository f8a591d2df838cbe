/*
 * Checks how the screen's shape turns into scale factors and how those factors reach objects.
 * UseScreen gives the render system a size and initializes ScreenControl with the 1280 by 720
 * design; the ratio tests then read the factors directly, while the adaptation tests wake a
 * component and read the object's local scale. ScreenControl is a shared instance, so the fixture
 * resets it on both sides of a test.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "framework/ScreenAdaptive.h"
#include "framework/ScreenAdaptive2.h"
#include "framework/ScreenControl.h"

#include <string>

using namespace engine;

namespace {

class ScreenControlTest : public EngineTest
{
protected:
    ScreenControlTest() { ScreenControl::Reset(); }
    ~ScreenControlTest() override { ScreenControl::Reset(); }

    static ScreenControl& screen() { return ScreenControl::Instance(); }
    static void UseScreen(int width, int height)
    {
        RenderSystem::Get().UseNone(width, height);
        screen().Initialize(1280, 720);
    }
    static GameObject* Adapted(ScreenAdaptive::Type type)
    {
        auto* go = GameObject::Create("Panel");
        // Three different factors show which axes an adaptation touched and which it left alone.
        go->GetTransform()->SetLocalScale({2, 3, 4});
        // The object is made by a template as it is created; here the field is set before the component wakes.
        auto adaptive = std::make_unique<ScreenAdaptive>();
        adaptive->m_type = type;
        go->AddComponent(std::move(adaptive));
        return go;
    }
};

struct RatioCase
{
    const char* name;
    int width;
    int height;
    float scaleRatio;
    float functionRatio;
};

class ScreenRatioTest : public ScreenControlTest, public testing::WithParamInterface<RatioCase>
{
};

TEST_P(ScreenRatioTest, TheRatiosCompareTheScreenWithTheDesign)
{
    const RatioCase& c = GetParam();
    UseScreen(c.width, c.height);
    EXPECT_FLOAT_EQ(screen().ScreenAspectRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));
    EXPECT_FLOAT_EQ(screen().DesignAspect(), 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(screen().ScaleRatio(), c.scaleRatio);
    EXPECT_FLOAT_EQ(screen().FunctionRatio(), c.functionRatio);
}

// 1024 by 768 gives 1.3333 / 1.7778 = 0.75 for both ratios. 2520 by 1080 gives 2.3333 / 1.7778 =
// 1.3125, but the function ratio stays at 1 on a screen wider than the design.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenRatioTest,
                         testing::Values(RatioCase{"FourByThree", 1024, 768, 0.75f, 0.75f},
                                         RatioCase{"TwentyOneByNine", 2520, 1080, 1.3125f, 1},
                                         RatioCase{"SixteenByNine", 1280, 720, 1, 1}),
                         [](const testing::TestParamInfo<RatioCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(ScreenControlTest, TheRatiosAreOneUntilInitialize)
{
    EXPECT_EQ(screen().ScaleRatio(), 1);
    EXPECT_EQ(screen().FunctionRatio(), 1);
}

TEST_F(ScreenControlTest, AdaptedObjectsScaleByTheirType)
{
    UseScreen(1024, 768);
    // At a ratio of 0.75, Background scales x only (2 to 1.5), Function scales x and y (3 to
    // 2.25), and Recover divides both by the ratio (3 / 0.75 = 4). Z stays at 4.
    EXPECT_EQ(Adapted(ScreenAdaptive::Type::Background)->GetTransform()->GetLocalScale(), Vector3(1.5f, 3, 4));
    EXPECT_EQ(Adapted(ScreenAdaptive::Type::Function)->GetTransform()->GetLocalScale(), Vector3(1.5f, 2.25f, 4));
    EXPECT_EQ(Adapted(ScreenAdaptive::Type::Recover)->GetTransform()->GetLocalScale(), Vector3(2 / 0.75f, 4, 4));
}

TEST_F(ScreenControlTest, TheSecondAdaptationStretchesByTheAspectOverSixteenByNine)
{
    RenderSystem::Get().UseNone(2520, 1080);
    auto* go = GameObject::Create("Background");
    go->GetTransform()->SetLocalScale({2, 1, 1});
    go->AddComponent<ScreenAdaptive2>();
    // 2 * 2.3333 / 1.7778 is 2.625. The test sets only the render system's size and does not
    // initialize ScreenControl.
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 2 * (2520.0f / 1080.0f) / 1.7777778f, 1e-5);
    EXPECT_EQ(go->GetTransform()->GetLocalScale().y, 1);
}

} // namespace
