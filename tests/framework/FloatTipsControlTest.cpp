/*
 * Follows a floating tip from Show to its removal through the static FloatTipsControl calls. Show
 * opens the view and slides its background from y 280 to 180; Hide slides it back up and then
 * destroys the view. The tests read the position, the text and UIManager's view at chosen times in
 * the slide. They also cover a Show that comes while a tip is open or on its way out.
 */
#include "WidgetTestSupport.h"

#include "engine/ui/Text.h"
#include "framework/FloatTipsControl.h"
#include "framework/MyTween.h"
#include "framework/UIManager.h"

using namespace engine;

namespace {

class FloatTipsControlTest : public WidgetTest
{
protected:
    FloatTipsControlTest() { UIManager::Reset(); }
    ~FloatTipsControlTest() override { UIManager::Reset(); }

    static GameObject* View() { return UIManager::Instance().GetView(FloatTipsControl::TemplatePath); }
    // This and the two helpers below go through Instance without a null check, so they need a tip
    // that is alive.
    static GameObject* Background() { return FloatTipsControl::Instance.Get()->m_BG.Get(); }
    static float BackgroundY() { return Background()->GetTransform()->GetLocalPosition().y; }
    static std::string Shown() { return FloatTipsControl::Instance.Get()->m_text.Get()->GetText(); }
};

TEST_F(FloatTipsControlTest, ATipSlidesDownWithItsTextAndHideSlidesItAwayAndDestroysIt)
{
    FloatTipsControl::Show("粮草不足");
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetName(), "FloatTips");
    EXPECT_EQ(FloatTipsControl::Instance.Get(), View()->GetComponent<FloatTipsControl>());
    EXPECT_FLOAT_EQ(BackgroundY(), 280);
    app.RunFrame();
    EXPECT_EQ(Shown(), "粮草不足");
    EXPECT_LT(BackgroundY(), 280);
    app.Advance(0.5);
    EXPECT_FLOAT_EQ(BackgroundY(), 180);
    // The tween component is gone once the slide ends, so finished slides do not pile up on the
    // background.
    EXPECT_EQ(Background()->GetComponent<MyTween>(), nullptr);

    FloatTipsControl::Hide();
    // Halfway through the slide the view must still exist; at 0.55 in total it has been destroyed.
    app.Advance(0.25);
    EXPECT_NE(View(), nullptr);
    EXPECT_GT(BackgroundY(), 180);
    app.Advance(0.3);
    EXPECT_EQ(View(), nullptr);
    // Instance is checked only after one more frame, a step later than the view's removal from
    // UIManager.
    app.RunFrame();
    EXPECT_EQ(FloatTipsControl::Instance.Get(), nullptr);
    FloatTipsControl::Hide(); // no tip: nothing
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(FloatTipsControlTest, ASecondShowWhileATipIsOpenShowsTheNewTextAndReplaysTheSlide)
{
    FloatTipsControl::Show("first");
    app.Advance(0.6);
    GameObject* view = View();
    FloatTipsControl::Show("second");
    // The open view is used again, not replaced: the pointer is the same, the text changes at once
    // and the slide starts over from 280.
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Shown(), "second");
    EXPECT_FLOAT_EQ(BackgroundY(), 280);
    app.Advance(0.6);
    EXPECT_FLOAT_EQ(BackgroundY(), 180);
    EXPECT_EQ(Shown(), "second");
}

TEST_F(FloatTipsControlTest, AShowDuringTheHideSlideKeepsTheTip)
{
    FloatTipsControl::Show("first");
    app.Advance(0.6);
    FloatTipsControl::Hide();
    // The hide slide is under way but not done. The new Show has to call off the destruction at
    // its end, or the view would be gone by the time 0.6 more has passed.
    app.Advance(0.2);
    FloatTipsControl::Show("again");
    app.Advance(0.6);
    ASSERT_NE(View(), nullptr);
    EXPECT_FLOAT_EQ(BackgroundY(), 180);
    EXPECT_EQ(Shown(), "again");
}

TEST_F(FloatTipsControlTest, DestroyViewClosesTheTipAtOnce)
{
    FloatTipsControl::Show("tip");
    FloatTipsControl::DestroyView();
    // No frame is run before this check: DestroyView skips the slide and removes the view within
    // the call.
    EXPECT_EQ(View(), nullptr);
}

} // namespace
