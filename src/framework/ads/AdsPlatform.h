#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the game asks of an ads platform: user consent, initialisation and rewarded ads. Callbacks may come at
// once or frames later, always on the main thread: a platform whose own service answers from other threads
// hands its answers over to the frame first.

// A failure the platform reports, with its own text.
struct AdError
{
    std::string message;
    std::string ToString() const { return message; }
};
using AdErrorCallback = std::function<void(const std::optional<AdError>& error)>;

// A loaded rewarded ad.
class RewardedAd
{
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    // Shows the ad full screen, taking the focus from the game; onReward runs when the viewer has earned it.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
    // The text form of the response the ad was loaded with.
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError& error)> OnAdFullScreenContentFailed;
};

class AdsPlatform
{
public:
    virtual ~AdsPlatform() = default;

    virtual void UpdateConsentInfo(bool tagForUnderAgeOfConsent, AdErrorCallback onUpdated) = 0;
    // Loads and shows the consent form when the user still has to answer one; onDismissed runs either way.
    virtual void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // A rewarded ad for the ad unit, or none with an error.
    virtual void LoadRewardedAd(const std::string& adUnitId,
                                std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>
                                    onLoaded) = 0;
};
