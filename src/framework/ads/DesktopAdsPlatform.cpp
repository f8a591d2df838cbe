/*
 * Answers each ads request on the spot: consent, initialization and loading run their callbacks
 * before they return, so a caller must be ready for the callback inside its own call. A load hands
 * out an ad that can be shown once. Showing it instantiates the overlay prefab, takes the game's
 * focus and leaves the countdown and the reward to the overlay, whose close gives the focus back
 * before the ad's closed handler hears of it. Platform and ads share one options object, and the
 * reward delay is read when the ad is shown, not when it is loaded.
 */
#include "framework/ads/DesktopAdsPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "framework/NumberText.h"
#include "framework/ResourcesManager.h"
#include "framework/ads/RewardedVideoOverlay.h"

namespace {

void NotifyFocus(bool focused)
{
    if (engine::Application* app = engine::Application::Current()) {
        app->NotifyFocus(focused);
    }
}

class DesktopRewardedAd : public RewardedAd, public std::enable_shared_from_this<DesktopRewardedAd>
{
public:
    explicit DesktopRewardedAd(std::shared_ptr<const DesktopAdsPlatform::Options> options)
        : m_options(std::move(options))
    {
    }

    bool CanShowAd() const override { return !m_shown && !m_destroyed; }

    void Show(std::function<void()> onReward) override
    {
        if (!CanShowAd()) {
            return;
        }
        // Set before the overlay exists, so a show that fails uses the ad up as well: a second
        // Show returns at once and a retry needs a new load.
        m_shown = true;
        RewardedVideoOverlay* overlay = CreateOverlay();
        if (overlay == nullptr) {
            // Called through a copy, so the handler may replace or clear the ad's member while it
            // runs. The focus has not been taken yet, so there is none to give back.
            if (auto failed = OnAdFullScreenContentFailed) {
                failed(AdError{"the simulated video cannot be shown: its template is missing"});
            }
            return;
        }
        NotifyFocus(false);
        // The handlers keep the ad alive: the closed handler may drop the caller's last reference to it.
        std::weak_ptr<DesktopRewardedAd> self = weak_from_this();
        overlay->Play(
            std::move(onReward),
            [self] {
                // The lock holds the ad until this handler returns, even if the closed callback
                // drops the last outside reference.
                std::shared_ptr<DesktopRewardedAd> ad = self.lock();
                // Stands outside the check below: the game needs its focus back even when the ad
                // was dropped or destroyed during the video.
                NotifyFocus(true);
                if (ad != nullptr && !ad->m_destroyed) {
                    if (auto closed = ad->OnAdFullScreenContentClosed) {
                        closed();
                    }
                }
            },
            m_options->rewardDelayAfterClose);
    }

    // Only marks the ad. A video already playing runs on and can still pay its reward, but the
    // closed handler is no longer called.
    void Destroy() override { m_destroyed = true; }
    std::string ResponseInfo() const override { return "desktop stand-in: a simulated rewarded video"; }

private:
    static RewardedVideoOverlay* CreateOverlay()
    {
        auto prefab = ResourcesManager::Instance().Load<engine::Template>(DesktopAdsPlatform::OverlayTemplatePath);
        if (prefab == nullptr) {
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(prefab, nullptr);
        return go != nullptr ? go->GetComponent<RewardedVideoOverlay>() : nullptr;
    }

    std::shared_ptr<const DesktopAdsPlatform::Options> m_options;
    bool m_shown = false;
    bool m_destroyed = false;
};

} // namespace

void DesktopAdsPlatform::UpdateConsentInfo(bool, AdErrorCallback onUpdated)
{
    onUpdated(std::nullopt);
}

void DesktopAdsPlatform::LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed)
{
    // The desktop game collects nothing about its player, so there is nothing to consent to.
    onDismissed(std::nullopt);
}

void DesktopAdsPlatform::Initialize(std::function<void()> onInitialized)
{
    onInitialized();
}

void DesktopAdsPlatform::LoadRewardedAd(
    const std::string&, std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)> onLoaded)
{
    ++m_loadCount;
    // A value that does not parse as a bool counts as false, so the load succeeds.
    if (NumberText::ParseBool(engine::Settings::GetString(LoadFailsKey)).value_or(false)) {
        onLoaded(nullptr, AdError{"No fill: the desktop stand-in is set to fail every load"});
        return;
    }
    onLoaded(std::make_shared<DesktopRewardedAd>(options), std::nullopt);
}
