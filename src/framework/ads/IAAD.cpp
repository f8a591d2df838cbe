/*
 * Shows or hides a rewarded-video offer by polling another object's active flag, and pays out the
 * reward. Update calls ChangeState only when that flag differs from oldState, so the offer is
 * worked out at each flip and not in between: an ad that becomes ready later shows at the next
 * flip. A tap goes through ADUtils and comes back in ShowRewardVideoCB, which on success uses up
 * the allowance kept in GamePublic and makes the king's generals active.
 */
#include "framework/ads/IAAD.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/core/Log.h"
#include "framework/InputManager.h"
#include "framework/UtilityWidgets.h"
#include "framework/ads/ADUtils.h"
#include "framework/startup/GamePublic.h"

void IAAD::Start()
{
    if (engine::GameObject* button = btnAD.Get()) {
        InputManager::Instance().AddOnClickEvent(button, InputManager::OnClickDelegate(this, &IAAD::OnBtnShowRewardVideo));
    }
    // ChangeState ignores a state it already has, so the false makes sure the following call works
    // the offer out. If the watched object is hidden, the next Update flips the state back.
    oldState = false;
    ChangeState(true);
}

void IAAD::Update()
{
    engine::GameObject* watched = buttonRight.Get();
    if (watched != nullptr && watched->IsActiveSelf() != oldState) {
        ChangeState(!oldState);
    }
}

void IAAD::ChangeState(bool state)
{
    if (state == oldState) {
        return;
    }
    oldState = state;
    ADUtils* ads = ADUtils::Instance();
    const bool offer = GamePublic::Instance().CanShowAD() > 0 && ads != nullptr && ads->IsRewardVideoAvailable();
    if (engine::GameObject* offerPart = watchAd.Get()) {
        offerPart->SetActive(offer);
    }
}

void IAAD::OnBtnShowRewardVideo(engine::GameObject*)
{
    ADUtils* ads = ADUtils::Instance();
    if (GamePublic::Instance().CanShowAD() <= 0 || ads == nullptr) {
        return;
    }
    // The result may come after this component is gone; Get then gives null and the result is
    // dropped.
    engine::Ref<IAAD> self(this);
    ads->ShowRewardVideo([self](bool val) {
        if (IAAD* offer = self.Get()) {
            offer->ShowRewardVideoCB(val);
        }
    });
}

void IAAD::ShowRewardVideoCB(bool val)
{
    engine::Log::Info(std::string("ShowRewardVideoCB:") + (val ? "True" : "False"));
    if (!val) {
        return;
    }
    if (engine::GameObject* offerPart = watchAd.Get()) {
        offerPart->SetActive(false);
    }
    GamePublic& game = GamePublic::Instance();
    game.SetCanShowAD(0);
    UtilityWidgets::SetButtonEnable(autonomyDo.Get(), true);
    const std::shared_ptr<DataManager>& store = game.DataManager();
    std::shared_ptr<KingInfo> king = store != nullptr ? store->GetKingInfo(game.CurrentKing()) : nullptr;
    if (king == nullptr) {
        return;
    }
    for (const std::string& name : king->Generals) {
        if (std::shared_ptr<GeneralInfo> general = store->GetGeneralInfo(name)) {
            general->IsActive = true;
        }
    }
}
