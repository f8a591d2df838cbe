/*
 * Runs the rewarded-ad service on a desktop platform with a simulated video, from loading through
 * watching and closing to the result the caller hears. The tests start the service, show an ad,
 * advance the clock and tap the close button, while `probe` collects the results and the log shows
 * the loads. A result is not given in the close itself: an earned one follows a frame later, an
 * unearned one only after a wait for a late reward.
 */
#include "AdsTestSupport.h"

#include "framework/PanelTestSupport.h"

#include "engine/core/Settings.h"
#include "engine/core/Time.h"

#include <string>

using namespace engine;

namespace {

// The service on the stand-in over the demo content's simulated video, on the manual clock.
class ADUtilsTest : public PanelTest
{
protected:
    // The key lives in the settings, not in the service, so it has to be removed or later tests
    // would see their loads fail.
    ~ADUtilsTest() override { Settings::DeleteKey(DesktopAdsPlatform::LoadFailsKey); }

    // The service, after its first frame.
    ADUtils* StartService()
    {
        ADUtils* ads = AdsProbe::MakeService();
        // By the end of this frame the platform is started and, unless loads are set to fail, an
        // ad is ready to show.
        app.RunFrame();
        return ads;
    }
    // Shows the ad, lets it play for `watched` seconds and taps its close button.
    void WatchAndClose(ADUtils* ads, double watched)
    {
        ads->ShowRewardVideo(probe.Recorder());
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(AdsProbe::Overlay(), nullptr);
        app.Advance(watched);
        // Fetched again because time has passed and the overlay may no longer be the one checked
        // above.
        RewardedVideoOverlay* overlay = AdsProbe::Overlay();
        ASSERT_NE(overlay, nullptr);
        input().OnClick(overlay->m_buttonClose.Get());
    }

    AdsProbe probe;
};

TEST_F(ADUtilsTest, TheServiceGetsConsentStartsThePlatformAndLoadsAnAd)
{
    ADUtils* ads = StartService();
    EXPECT_EQ(ADUtils::Instance(), ads);
    EXPECT_TRUE(ads->initState);
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    EXPECT_EQ(log.Texts(LogType::Log), (std::vector<std::string>{
                                           "InitializeCallback",
                                           "Loading the rewarded ad.",
                                           "Rewarded ad loaded with response : " + ads->rewardedVideo->ResponseInfo(),
                                       }));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(ADUtilsTest, WatchingToTheEndIsReportedEarnedOneFrameAfterTheFocusReturnsAndTheNextAdLoads)
{
    ADUtils* ads = StartService();
    std::vector<bool> focus;
    app.AddFocusListener([&](bool f) { focus.push_back(f); });
    // The video lasts 5 s, so 5.1 is just past its end.
    WatchAndClose(ads, 5.1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(probe.results.empty());
    app.RunFrame();
    EXPECT_EQ(probe.results, std::vector<bool>{true});
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    EXPECT_EQ(log.Count("Rewarded Ad full screen content closed."), 1u);
    // One load at the start and one after the close; an ad is used up by being shown.
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 2u);
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    // The result is heard once.
    app.NotifyFocus(true);
    app.Advance(2);
    EXPECT_EQ(probe.results, std::vector<bool>{true});
}

TEST_F(ADUtilsTest, TheCountdownRunsInRealTimeWhateverTheTimeScale)
{
    ADUtils* ads = StartService();
    Time::SetTimeScale(0);
    ads->ShowRewardVideo(probe.Recorder());
    app.Advance(2);
    // 5 s of video less the 2 s played, although the game's time stands still.
    EXPECT_NEAR(AdsProbe::Overlay()->Remaining(), 3, 0.05);
    EXPECT_EQ(AdsProbe::Overlay()->m_countdown.Get()->GetText(), "3 秒后获得奖励");
    app.Advance(3.1);
    EXPECT_TRUE(AdsProbe::Overlay()->IsFinished());
    EXPECT_EQ(AdsProbe::Overlay()->m_countdown.Get()->GetText(), "奖励已获得，可以关闭");
    Time::SetTimeScale(1);
}

// Closed after 2 of the 5 s. The service can't yet tell a missing reward from a late one, so it
// answers only after rewardWaitTime; the checks lie 0.1 s before and 0.1 s after that moment.
TEST_F(ADUtilsTest, ClosingEarlyIsReportedNotEarnedOnceTheWaitForALateRewardIsOver)
{
    ADUtils* ads = StartService();
    WatchAndClose(ads, 2);
    app.Advance(ads->rewardWaitTime - 0.1);
    EXPECT_TRUE(probe.results.empty());
    app.Advance(0.2);
    EXPECT_EQ(probe.results, std::vector<bool>{false});
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
}

TEST_F(ADUtilsTest, ARewardReportedAfterTheFocusReturnsCountsWhileTheWaitLasts)
{
    struct Case
    {
        double delay;
        bool earned;
    };
    // The last delay outlasts the wait: the answer is then false, and the reward arriving
    // afterwards must not add a second one.
    const Case cases[] = {{0, true}, {0.5, true}, {2.0, false}};
    for (const Case& c : cases) {
        probe.results.clear();
        // The service from the first round is used again, since a second one would destroy itself.
        ADUtils* ads = ADUtils::Instance() != nullptr ? ADUtils::Instance() : StartService();
        AdsProbe::StandIn(ads).options->rewardDelayAfterClose = c.delay;
        WatchAndClose(ads, 5.1);
        app.RunFrame();
        EXPECT_EQ(probe.results.empty(), c.delay > 0) << c.delay;
        app.Advance(3);
        EXPECT_EQ(probe.results, std::vector<bool>{c.earned}) << c.delay;
    }
}

// One first load and ten retries make 11. The 240 s below leave room for twelve more attempts, yet
// the count stops there.
TEST_F(ADUtilsTest, FailedLoadsAreRetriedEveryTwentySecondsTenTimesThenGivenUp)
{
    Settings::SetString(DesktopAdsPlatform::LoadFailsKey, "True");
    ADUtils* ads = StartService();
    DesktopAdsPlatform& standIn = AdsProbe::StandIn(ads);
    EXPECT_EQ(standIn.LoadCount(), 1);
    app.Advance(19.9);
    EXPECT_EQ(standIn.LoadCount(), 1);
    app.Advance(0.2);
    EXPECT_EQ(standIn.LoadCount(), 2);
    app.Advance(20.0 * 12);
    EXPECT_EQ(standIn.LoadCount(), 11);
    EXPECT_EQ(log.Count("RewardedVideoFailed"), 11u);
    EXPECT_EQ(log.Count("Rewarded ad failed to load an ad with error : No fill: the desktop stand-in is set to fail "
                        "every load"),
              11u);
    EXPECT_FALSE(ads->IsRewardVideoAvailable());
    // Nothing is shown and no one is called back.
    ads->ShowRewardVideo(probe.Recorder());
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    app.NotifyFocus(true);
    app.Advance(2);
    EXPECT_TRUE(probe.results.empty());
}

TEST_F(ADUtilsTest, ASuccessfulLoadBetweenFailuresStartsTheCountAgain)
{
    Settings::SetString(DesktopAdsPlatform::LoadFailsKey, "true");
    ADUtils* ads = StartService();
    app.Advance(20.0 * 3 + 0.1);
    // The loads at 0, 20, 40 and 60 s have failed. The setting is consulted at each load, so the
    // change below takes effect at the fifth, which succeeds and clears the counter.
    EXPECT_EQ(ads->currentRetryRewardedVideo, 4);
    Settings::SetString(DesktopAdsPlatform::LoadFailsKey, "False");
    app.Advance(20);
    EXPECT_EQ(ads->currentRetryRewardedVideo, 0);
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    EXPECT_EQ(AdsProbe::StandIn(ads).LoadCount(), 5);
}

TEST_F(ADUtilsTest, ASecondServiceDestroysItselfAndTheFirstStays)
{
    ADUtils* first = AdsProbe::MakeService("first");
    // Held through a Ref, which reads as null once the object is destroyed; a plain pointer would
    // dangle.
    Ref<GameObject> second = AdsProbe::MakeService("second")->GetGameObject();
    app.RunFrame();
    EXPECT_EQ(ADUtils::Instance(), first);
    EXPECT_EQ(second.Get(), nullptr);
    // Logged once: the second service went away without starting the platform again.
    EXPECT_EQ(log.Count("InitializeCallback"), 1u);
}

} // namespace
