#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The internal-affairs offer of a rewarded ad, once per game begun from a scenario: watching it lets every
// general of the player's king act again this month and enables the button that gives them their orders.
class IAAD : public engine::Component
{
public:
    // The button that gives the generals their orders.
    engine::Ref<engine::GameObject> autonomyDo;
    // An object of the view whose visibility the offer follows.
    engine::Ref<engine::GameObject> buttonRight;
    // The part of the view with the offer.
    engine::Ref<engine::GameObject> watchAd;
    engine::Ref<engine::GameObject> btnAD;
    bool oldState = false;

    // On a change of state the offer is shown exactly when this game's allowance is left and an ad is ready.
    void ChangeState(bool state);
    void OnBtnShowRewardVideo(engine::GameObject* go);
    void ShowRewardVideoCB(bool val);

protected:
    void Start() override;
    void Update() override;
};
