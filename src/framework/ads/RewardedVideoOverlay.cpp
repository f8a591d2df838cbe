/*
 * Runs a countdown and settles the order of close and reward with two flags: m_finished once the
 * time is up, m_closed once the panel is dismissed. Update does the counting and, without a delay,
 * pays the reward itself. Close hides the panel, runs the closed callback and then either destroys
 * the object or keeps it for RewardLate, which pays first and destroys afterwards.
 */
#include "framework/ads/RewardedVideoOverlay.h"

#include "engine/core/Time.h"
#include "framework/InputManager.h"

#include <cmath>
#include <string>

void RewardedVideoOverlay::Play(std::function<void()> onReward, std::function<void()> onClosed, double rewardDelay)
{
    m_onReward = std::move(onReward);
    m_onClosed = std::move(onClosed);
    m_rewardDelay = rewardDelay;
    m_remaining = duration;
    m_playing = true;
    ShowRemaining();
}

void RewardedVideoOverlay::Start()
{
    if (engine::GameObject* close = m_buttonClose.Get()) {
        InputManager::Instance().AddOnClickEvent(
            close, InputManager::OnClickDelegate(this, &RewardedVideoOverlay::OnButtonClose));
    }
}

void RewardedVideoOverlay::OnButtonClose(engine::GameObject*)
{
    Close();
}

void RewardedVideoOverlay::Update()
{
    if (!m_playing || m_finished || m_closed) {
        return;
    }
    m_remaining -= engine::Time::unscaledDeltaTime();
    if (m_remaining > 0) {
        ShowRemaining();
        return;
    }
    m_remaining = 0;
    m_finished = true;
    ShowRemaining();
    if (m_rewardDelay <= 0) {
        Reward();
    }
}

void RewardedVideoOverlay::Close()
{
    if (m_closed) {
        return;
    }
    // Set before the callback runs, so a Close called from inside it returns at once. It also
    // stops Update: closing with 2 seconds left leaves m_finished false, and no reward follows.
    m_closed = true;
    if (engine::GameObject* panel = m_panel.Get()) {
        panel->SetActive(false);
    }
    std::function<void()> onClosed = std::move(m_onClosed);
    if (onClosed) {
        onClosed();
    }
    if (m_finished && m_rewardDelay > 0) {
        StartRoutine(RewardLate(m_rewardDelay));
        return;
    }
    engine::Object::Destroy(GetGameObject());
}

engine::Routine RewardedVideoOverlay::RewardLate(double delay)
{
    co_await engine::WaitForSecondsRealtime(delay);
    Reward();
    engine::Object::Destroy(GetGameObject());
}

void RewardedVideoOverlay::Reward()
{
    // Emptied before the call, so the reward cannot run twice. The explicit nullptr is needed
    // because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> onReward = std::move(m_onReward);
    m_onReward = nullptr;
    if (onReward) {
        onReward();
    }
}

void RewardedVideoOverlay::ShowRemaining()
{
    engine::Text* text = m_countdown.Get();
    if (text == nullptr) {
        return;
    }
    if (m_finished) {
        text->SetText("奖励已获得，可以关闭");
    } else {
        // Rounded up, so 4.2 seconds left reads as 5 and 0.1 as 1; the text does not reach 0
        // before the video is finished.
        text->SetText(std::to_string(static_cast<int>(std::ceil(m_remaining))) + " 秒后获得奖励");
    }
}
