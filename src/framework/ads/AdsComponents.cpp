/*
 * Makes the rewarded-ad components available to templates by name, along with the settings a
 * template may override. Only configuration and object references are listed; the running state of
 * the service and of the button animation stays in code. The strings are the keys of the template
 * data, so they must change together with the templates.
 */
#include "framework/ads/AdsComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/ads/ADButtonAni.h"
#include "framework/ads/ADUtils.h"
#include "framework/ads/IAAD.h"
#include "framework/ads/RewardedVideoOverlay.h"

void RegisterAdsComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    // Fields a template leaves out should keep the defaults in the class, such as 20 seconds for
    // reloadTime. The platform is not a field; it comes from SetPlatform or from Awake.
    registry.Register<ADUtils>("ADUtils", {
                                              Field("reloadTime", &ADUtils::reloadTime),
                                              Field("rewardedVideoId", &ADUtils::rewardedVideoId),
                                              Field("maxRetryCount", &ADUtils::maxRetryCount),
                                              Field("rewardWaitTime", &ADUtils::rewardWaitTime),
                                          });
    registry.Register<IAAD>("IAAD", {
                                        Field("autonomyDo", &IAAD::autonomyDo),
                                        Field("buttonRight", &IAAD::buttonRight),
                                        Field("watchAd", &IAAD::watchAd),
                                        Field("btnAD", &IAAD::btnAD),
                                    });
    // isBreathing and originalScale are left out because OnEnable and Start set them at run time.
    registry.Register<ADButtonAni>("ADButtonAni", {
                                                      Field("breathDuration", &ADButtonAni::breathDuration),
                                                      Field("breathScale", &ADButtonAni::breathScale),
                                                  });
    registry.Register<RewardedVideoOverlay>("RewardedVideoOverlay",
                                            {
                                                Field("m_countdown", &RewardedVideoOverlay::m_countdown),
                                                Field("m_buttonClose", &RewardedVideoOverlay::m_buttonClose),
                                                Field("m_panel", &RewardedVideoOverlay::m_panel),
                                                Field("duration", &RewardedVideoOverlay::duration),
                                            });
}
