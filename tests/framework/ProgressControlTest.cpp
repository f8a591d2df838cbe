/*
 * Checks the progress bar view, which is reached through static functions and a static reference
 * to its object. ShowProgress creates the bar when there is none and then sets the slider, the
 * percent text and the message. DestroyView removes it, after which the next call has to build a
 * new one.
 */
#include "WidgetTestSupport.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ProgressControl.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

class ProgressControlTest : public WidgetTest
{
protected:
    // Works only while the bar exists, since the static reference is followed without a null
    // check; call ShowProgress or Show first.
    static ProgressControl* Control() { return ProgressControl::m_go.Get()->GetComponent<ProgressControl>(); }
    static std::string Percent() { return Control()->m_progress.Get()->GetText(); }
};

TEST_F(ProgressControlTest, TheBarIsMadeAtTheSceneRootWithACanvasSortedAboveTheUIRoot)
{
    ProgressControl::ShowProgress(0.999f, "载入中");
    GameObject* go = ProgressControl::m_go.Get();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetTransform()->GetParent(), nullptr);
    auto* own = go->GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsRootCanvas());
    EXPECT_GT(own->GetSortOrder(), canvas->GetSortOrder());
    EXPECT_FLOAT_EQ(Control()->m_slider.Get()->GetValue(), 0.999f);
    // 0.999 is 99.9 percent and the text drops the fraction, so 100 % is not shown before the work
    // is complete.
    EXPECT_EQ(Percent(), "99 %");
    EXPECT_EQ(Control()->m_message.Get()->GetText(), "载入中");
}

struct PercentCase
{
    float progress;
    const char* text;
};

class ProgressPercentTest : public ProgressControlTest, public testing::WithParamInterface<PercentCase>
{
};

TEST_P(ProgressPercentTest, TheWholePercentIsTruncated)
{
    ProgressControl::ShowProgress(GetParam().progress, "");
    EXPECT_EQ(Percent(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Percents, ProgressPercentTest,
                         testing::Values(PercentCase{0, "0 %"}, PercentCase{0.5f, "50 %"}, PercentCase{1, "100 %"},
                                         PercentCase{0.999f, "99 %"}, PercentCase{0.0999f, "9 %"}),
                         [](const testing::TestParamInfo<PercentCase>& testCase) {
                             // Test names must be unique and free of spaces and signs, so the text
                             // cannot serve. Scaling by 10000 keeps the close values apart: 0.0999
                             // gives 999 and 0.999 gives 9990.
                             return "TenThousandths" + std::to_string(std::lround(testCase.param.progress * 10000));
                         });

TEST_F(ProgressControlTest, TheBarComesBackAfterItWasDestroyed)
{
    ProgressControl::Show();
    GameObject* first = ProgressControl::m_go.Get();
    ASSERT_NE(first, nullptr);
    ProgressControl::DestroyView();
    // The destruction completes in this frame, and only then does the static reference read as
    // null.
    app.RunFrame();
    EXPECT_EQ(ProgressControl::m_go.Get(), nullptr);
    // A second call with no bar present must do nothing.
    ProgressControl::DestroyView();
    ProgressControl::ShowProgress(0.25f, "again");
    ASSERT_NE(ProgressControl::m_go.Get(), nullptr);
    EXPECT_EQ(Percent(), "25 %");
}

} // namespace
