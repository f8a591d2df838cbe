#pragma once

#include "framework/ads/AdsPlatform.h"

#include <memory>
#include <string>

// The ads platform of the desktop game, which has no ads network: consent needs no form, ads may always be
// requested, and a rewarded ad is a simulated video shown over the game (RewardedVideoOverlay) that takes the
// game's focus while it plays and gives it back when it closes.
class DesktopAdsPlatform : public AdsPlatform
{
public:
    // A setting: "True" makes every load fail, so that the retries can be seen on the desktop.
    static constexpr const char* LoadFailsKey = "AdsStandInLoadFails";
    static constexpr const char* OverlayTemplatePath = "Prefabs/UI/RewardedVideo";

    struct Options
    {
        // Seconds of real time between the video's close and the reward, for a video watched to the end. At 0
        // the reward comes when the video ends, before the close; above 0 it comes after the game has its focus
        // back, as some networks report it.
        double rewardDelayAfterClose = 0;
    };
    // Shared with the ads already loaded, so that a change reaches them too.
    const std::shared_ptr<Options> options = std::make_shared<Options>();

    void UpdateConsentInfo(bool tagForUnderAgeOfConsent, AdErrorCallback onUpdated) override;
    void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) override;
    bool CanRequestAds() const override { return true; }
    void Initialize(std::function<void()> onInitialized) override;
    void LoadRewardedAd(const std::string& adUnitId,
                        std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)> onLoaded)
        override;

    // Loads made so far, failed ones included.
    int LoadCount() const { return m_loadCount; }

private:
    int m_loadCount = 0;
};
