/*
 * Keeps the frame rate and the version as text. Update adds up time and frames until the polling
 * time is reached, formats their quotient and starts again from zero.
 */
#include "framework/DebugUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/GameDefine.h"

#include <charconv>

std::string DebugUI::FormatRate(int frames, float seconds)
{
    char buffer[64];
    float rate = static_cast<float>(frames) / seconds;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void DebugUI::Start()
{
    if (!fps) {
        engine::Log::Error("FramerateCounter labFramerate is null");
    }
    if (version) {
        m_versionText = GameDefine::InsideVersion;
    }
}

void DebugUI::Update()
{
    if (!fps) {
        return;
    }
    mAccumulatedDeltaTime += engine::Time::deltaTime();
    ++mAccumulatedFrameCount;
    if (mAccumulatedDeltaTime >= pollingTime) {
        // Divides by the time really accumulated, not by pollingTime, so the last frame's
        // overshoot does not skew the rate: 30 frames in 0.6 seconds give "50.00".
        m_fpsText = FormatRate(mAccumulatedFrameCount, mAccumulatedDeltaTime);
        mAccumulatedDeltaTime = 0;
        mAccumulatedFrameCount = 0;
    }
}
