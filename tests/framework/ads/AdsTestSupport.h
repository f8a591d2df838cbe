#pragma once

#include "engine/core/GameObject.h"
#include "framework/ads/ADUtils.h"
#include "framework/ads/DesktopAdsPlatform.h"
#include "framework/ads/RewardedVideoOverlay.h"

#include <memory>
#include <optional>
#include <vector>

// The ads service on the desktop stand-in, and what its callers heard.
struct AdsProbe
{
    // A new service object; its first frame starts the platform and loads the first ad.
    static ADUtils* MakeService(const char* name = "ADUtils")
    {
        return engine::GameObject::Create(name)->AddComponent<ADUtils>();
    }
    static DesktopAdsPlatform& StandIn(ADUtils* ads) { return dynamic_cast<DesktopAdsPlatform&>(*ads->Platform()); }
    // The simulated video on screen, or null.
    static RewardedVideoOverlay* Overlay()
    {
        engine::GameObject* go = engine::GameObject::Find("RewardedVideo");
        return go != nullptr && !go->IsDestroyRequested() ? go->GetComponent<RewardedVideoOverlay>() : nullptr;
    }

    Callback<bool> Recorder()
    {
        return [this](bool earned) { results.push_back(earned); };
    }

    std::vector<bool> results;
};
