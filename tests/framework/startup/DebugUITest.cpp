/*
 * Checks an overlay that averages the frame rate over a polling window and writes it to a label.
 * AddOverlay builds it with or without the two Text labels, simulated frames of chosen length feed
 * it, and the tests compare its text and its counters. FormatRate is also tested directly, with no
 * engine running.
 */
#include "framework/startup/DebugUI.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DebugUITest : public EngineTest
{
protected:
    DebugUI* AddOverlay(bool withLabels)
    {
        GameObject* go = GameObject::Create("DebugUI");
        auto* overlay = go->AddComponent<DebugUI>();
        if (withLabels) {
            overlay->version = GameObject::Create("Version", go->GetTransform())->AddComponent<Text>();
            overlay->fps = GameObject::Create("FPS", go->GetTransform())->AddComponent<Text>();
        }
        return overlay;
    }
};

TEST_F(DebugUITest, TheRateIsShownOncePerPollingTime)
{
    DebugUI* overlay = AddOverlay(true);
    app.RunFrame(0.25);
    EXPECT_EQ(overlay->VersionText(), "1.0.0");
    EXPECT_EQ(overlay->FpsText(), "");
    app.RunFrame(0.25);
    EXPECT_EQ(overlay->FpsText(), "4.00");
    // Both sums go back to zero when a rate is shown, so each reading covers its own window.
    EXPECT_EQ(overlay->mAccumulatedFrameCount, 0);
    EXPECT_EQ(overlay->mAccumulatedDeltaTime, 0);
    app.RunFrame(0.1);
    app.RunFrame(0.1);
    app.RunFrame(0.1);
    EXPECT_EQ(overlay->FpsText(), "4.00");
    app.RunFrame(0.25);
    // The window holds four frames lasting 0.1 + 0.1 + 0.1 + 0.25 = 0.55 seconds, and 4 / 0.55
    // gives 7.27.
    EXPECT_EQ(overlay->FpsText(), "7.27");
}

TEST_F(DebugUITest, ASteadySixtyFramesASecondReadsSixty)
{
    DebugUI* overlay = AddOverlay(true);
    app.RunFrames(120);
    EXPECT_EQ(overlay->FpsText(), "60.00");
    EXPECT_EQ(overlay->fps->GetText(), "60.00");
    EXPECT_EQ(overlay->version->GetText(), "1.0.0");
}

TEST_F(DebugUITest, WithoutTheRateLabelNothingIsCounted)
{
    DebugUI* overlay = AddOverlay(false);
    app.RunFrames(60);
    // Sixty frames give one message, so a missing label does not flood the log.
    EXPECT_EQ(log.Count("FramerateCounter labFramerate is null"), 1u);
    EXPECT_EQ(overlay->mAccumulatedFrameCount, 0);
    EXPECT_EQ(overlay->FpsText(), "");
    EXPECT_EQ(overlay->VersionText(), "");
}

TEST(DebugUIFormatTest, FramesOverSecondsWithTwoDecimals)
{
    EXPECT_EQ(DebugUI::FormatRate(120, 2.0f), "60.00");
    EXPECT_EQ(DebugUI::FormatRate(1, 3.0f), "0.33");
    EXPECT_EQ(DebugUI::FormatRate(2, 3.0f), "0.67");
    EXPECT_EQ(DebugUI::FormatRate(31, 0.5f), "62.00");
}

} // namespace
