/*
 * Drives rewarded ads as a chain of platform callbacks: consent info, consent form,
 * initialisation, then the first load. A failed load raises a flag that Update turns into a
 * delayed retry, while a shown ad reloads when it closes or fails to open. The result of a showing
 * travels separately: the reward callback only clears triggerCompleteMethod, and the return of the
 * focus starts DeliverResult, which calls the caller's callback. Both paths share the trigger
 * flags, so their order of setting and clearing matters.
 */
#include "framework/ads/ADUtils.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/DesktopAdsPlatform.h"

using engine::Log;

engine::Ref<ADUtils> ADUtils::s_instance;

namespace {
std::string TextOf(const std::optional<AdError>& error)
{
    return error ? error->ToString() : std::string();
}
} // namespace

void ADUtils::Awake()
{
    if (s_instance.Get() != nullptr && s_instance.Get() != this) {
        // The flag keeps Start and Update of the surplus service idle, and OnDestroy leaves
        // s_instance alone because it points to the other one.
        m_isDuplicate = true;
        engine::Object::Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    // A platform given through SetPlatform before this point is kept.
    if (m_platform == nullptr) {
        m_platform = std::make_shared<DesktopAdsPlatform>();
    }
    if (engine::Application* app = engine::Application::Current()) {
        m_focusListener = app->AddFocusListener([this](bool focus) { OnApplicationFocus(focus); });
    }
}

void ADUtils::OnDestroy()
{
    // The listener captured a bare this pointer, so it must be removed before the component goes
    // away.
    if (m_focusListener != 0) {
        if (engine::Application* app = engine::Application::Current()) {
            app->RemoveListener(m_focusListener);
        }
        m_focusListener = 0;
    }
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

// The platform's callbacks reach the service through a handle, so one that comes after the service is gone does
// nothing.
void ADUtils::Start()
{
    if (m_isDuplicate) {
        return;
    }
    engine::Ref<ADUtils> self(this);
    m_platform->UpdateConsentInfo(false, [self](const std::optional<AdError>& error) {
        if (ADUtils* ads = self.Get()) {
            ads->OnConsentInfoUpdated(error);
        }
    });
}

void ADUtils::OnConsentInfoUpdated(const std::optional<AdError>& error)
{
    // A failed consent update is only logged and the form step still runs; CanRequestAds decides
    // later whether ads may be loaded. An error from the form itself ends the chain.
    if (error) {
        Log::Error(error->ToString());
    }
    engine::Ref<ADUtils> self(this);
    m_platform->LoadAndShowConsentFormIfRequired([self](const std::optional<AdError>& formError) {
        if (ADUtils* ads = self.Get()) {
            ads->OnConsentFormDismissed(formError);
        }
    });
}

void ADUtils::OnConsentFormDismissed(const std::optional<AdError>& error)
{
    if (error) {
        Log::Error(error->ToString());
        return;
    }
    // Without leave to ask for ads the service stays idle for the whole run.
    if (!m_platform->CanRequestAds()) {
        return;
    }
    engine::Ref<ADUtils> self(this);
    m_platform->Initialize([self] {
        if (ADUtils* ads = self.Get()) {
            ads->InitializeCallback();
        }
    });
}

void ADUtils::InitializeCallback()
{
    Log::Info("InitializeCallback");
    initState = true;
    LoadRewardedAd();
}

void ADUtils::LoadRewardedAd()
{
    // The old ad is released first, so IsRewardVideoAvailable answers false until the new load
    // succeeds.
    if (rewardedVideo != nullptr) {
        rewardedVideo->Destroy();
        rewardedVideo = nullptr;
    }
    Log::Info("Loading the rewarded ad.");
    engine::Ref<ADUtils> self(this);
    m_platform->LoadRewardedAd(rewardedVideoId,
                               [self](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
                                   if (ADUtils* ads = self.Get()) {
                                       ads->OnRewardedAdLoaded(std::move(ad), error);
                                   }
                               });
}

void ADUtils::OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error)
{
    if (ad == nullptr || error) {
        Log::Error("Rewarded ad failed to load an ad with error : " + TextOf(error));
        RewardedVideoFailed();
        return;
    }
    Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    rewardedVideo = std::move(ad);
    // A success restores the full number of retries, so the limit applies to consecutive failures
    // only.
    currentRetryRewardedVideo = 0;
}

void ADUtils::RewardedVideoFailed()
{
    Log::Info("RewardedVideoFailed");
    // With maxRetryCount 10, failures one to ten each schedule a retry and the eleventh does not.
    // The count then stays at 10, so a later load that fails gets no retry either until one
    // succeeds.
    if (currentRetryRewardedVideo < maxRetryCount) {
        ++currentRetryRewardedVideo;
        rewardedVideoFailedToLoad = true;
    }
}

void ADUtils::Update()
{
    if (m_isDuplicate || !rewardedVideoFailedToLoad) {
        return;
    }
    // Cleared before the routine starts, so one failure leads to one retry instead of a new one
    // every frame.
    rewardedVideoFailedToLoad = false;
    StartRoutine(LoadRewardedAdAfter(reloadTime));
}

engine::Routine ADUtils::LoadRewardedAdAfter(double seconds)
{
    co_await engine::WaitForSeconds(seconds);
    LoadRewardedAd();
}

bool ADUtils::IsRewardVideoAvailable() const
{
    return rewardedVideo != nullptr && rewardedVideo->CanShowAd();
}

void ADUtils::ShowRewardVideo(Callback<bool> CompleteMethod)
{
    if (!IsRewardVideoAvailable()) {
        return;
    }
    // The callback and both flags are set before Show, because the platform may answer at once and
    // its reward must find them in place.
    OnCompleteMethod = std::move(CompleteMethod);
    triggerCompleteMethod = true;
    triggerRewardedVideoCallback = true;
    // This copy keeps the ad alive during Show even if a handler calls LoadRewardedAd, which
    // clears rewardedVideo.
    std::shared_ptr<RewardedAd> ad = rewardedVideo;
    RegisterReloadHandler(*ad);
    engine::Ref<ADUtils> self(this);
    ad->Show([self] {
        if (ADUtils* ads = self.Get()) {
            ads->CompleteMethodRewardedVideo();
        }
    });
}

// An ad serves for one showing, so closing and failing to open both lead to the next load. Neither
// handler tells the caller anything; that is left to DeliverResult.
void ADUtils::RegisterReloadHandler(RewardedAd& ad)
{
    engine::Ref<ADUtils> self(this);
    ad.OnAdFullScreenContentClosed = [self] {
        Log::Info("Rewarded Ad full screen content closed.");
        if (ADUtils* ads = self.Get()) {
            ads->LoadRewardedAd();
        }
    };
    ad.OnAdFullScreenContentFailed = [self](const AdError& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
        if (ADUtils* ads = self.Get()) {
            ads->LoadRewardedAd();
        }
    };
}

void ADUtils::CompleteMethodRewardedVideo()
{
    triggerCompleteMethod = false;
}

void ADUtils::OnApplicationFocus(bool focus)
{
    // Losing the focus as the ad opens is ignored, as is any focus change while no result is owed.
    // Clearing the flag below stops a second return of the focus from starting another delivery.
    if (!focus || !triggerRewardedVideoCallback) {
        return;
    }
    triggerRewardedVideoCallback = false;
    StartRoutine(DeliverResult());
}

engine::Routine ADUtils::DeliverResult()
{
    co_await engine::NextFrame();
    // Some platforms report the reward only after the game has its focus back: the result waits for it, but
    // not beyond rewardWaitTime, since a video closed early never reports one.
    if (triggerCompleteMethod) {
        // With rewardWaitTime 1 and the wait starting at 50.0 seconds, a reward at 50.4 ends it
        // early with true; with none, it ends at about 51.0 with false.
        const double deadline = engine::Time::realtimeSinceStartup() + rewardWaitTime;
        co_await engine::WaitUntil(
            [this, deadline] { return !triggerCompleteMethod || engine::Time::realtimeSinceStartup() >= deadline; });
    }
    const bool earned = !triggerCompleteMethod;
    // The member is emptied before the call, so a callback that shows another ad can store its own
    // without it being wiped afterwards.
    Callback<bool> complete = std::move(OnCompleteMethod);
    OnCompleteMethod = nullptr;
    if (complete) {
        complete(earned);
    }
}
