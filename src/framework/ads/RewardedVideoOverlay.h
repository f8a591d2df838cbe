#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>

// The simulated rewarded video of the desktop ads platform: a full-screen panel with a countdown and a close
// button. Watching until the countdown ends earns the reward; closing before does not. Time runs in real seconds,
// whatever the game's time scale.
class RewardedVideoOverlay : public engine::Component
{
public:
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::GameObject> m_buttonClose;
    // The part that shows; it hides at the close while a late reward is still to come.
    engine::Ref<engine::GameObject> m_panel;
    // Seconds the video lasts.
    float duration = 5;

    // Starts the video. onReward runs once if it is watched to the end: at once, or rewardDelay seconds after
    // the close when that is above 0; onClosed runs at the close.
    void Play(std::function<void()> onReward, std::function<void()> onClosed, double rewardDelay);
    void Close();
    void OnButtonClose(engine::GameObject* go);

    float Remaining() const { return m_remaining; }
    bool IsFinished() const { return m_finished; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowRemaining();
    void Reward();
    engine::Routine RewardLate(double delay);

    std::function<void()> m_onReward;
    std::function<void()> m_onClosed;
    double m_rewardDelay = 0;
    float m_remaining = 0;
    bool m_playing = false;
    bool m_finished = false;
    bool m_closed = false;
};
