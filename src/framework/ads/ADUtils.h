#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/Callback.h"
#include "framework/ads/AdsPlatform.h"

#include <memory>
#include <optional>
#include <string>

// The one ads service: it asks for the user's consent, starts the ads platform, keeps one rewarded ad loaded
// (reloading after each use and retrying after failed loads) and shows it on request. The caller hears once,
// after the game has its focus back, whether the reward was earned.
class ADUtils : public engine::Component
{
public:
    // Seconds between a failed load and the next try.
    float reloadTime = 20;
    std::string rewardedVideoId = "tianxia-desktop-rewarded";
    // Tries after consecutive failed loads: with the first, eleven in all.
    int maxRetryCount = 10;
    // Seconds of real time the result waits, once the focus is back, for a reward the platform reports late; a
    // video closed early is reported false after this wait.
    float rewardWaitTime = 1;

    bool initState = false;
    std::shared_ptr<RewardedAd> rewardedVideo;
    Callback<bool> OnCompleteMethod;
    // Set when an ad is shown, cleared when its reward is earned.
    bool triggerCompleteMethod = false;
    // A result is owed to the caller.
    bool triggerRewardedVideoCallback = false;
    // Failed loads in a row.
    int currentRetryRewardedVideo = 0;
    // A retry is to be scheduled.
    bool rewardedVideoFailedToLoad = false;

    // The one service, or null.
    static ADUtils* Instance() { return s_instance.Get(); }

    // With an ad loaded that can be shown: shows it, and CompleteMethod later gets whether the reward was
    // earned. Otherwise nothing happens and it is never called.
    void ShowRewardVideo(Callback<bool> CompleteMethod);
    bool IsRewardVideoAvailable() const;
    // Drops the loaded ad and loads the next.
    void LoadRewardedAd();

    // The platform the service runs on: the desktop stand-in unless another is given before the first frame.
    void SetPlatform(std::shared_ptr<AdsPlatform> platform) { m_platform = std::move(platform); }
    const std::shared_ptr<AdsPlatform>& Platform() const { return m_platform; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnConsentInfoUpdated(const std::optional<AdError>& error);
    void OnConsentFormDismissed(const std::optional<AdError>& error);
    void InitializeCallback();
    void OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error);
    void RegisterReloadHandler(RewardedAd& ad);
    void RewardedVideoFailed();
    // The reward callback of the ad being shown.
    void CompleteMethodRewardedVideo();
    void OnApplicationFocus(bool focus);
    engine::Routine LoadRewardedAdAfter(double seconds);
    engine::Routine DeliverResult();

    static engine::Ref<ADUtils> s_instance;
    std::shared_ptr<AdsPlatform> m_platform;
    int m_focusListener = 0;
    bool m_isDuplicate = false;
};
