/*
 * Adds up frame times and frame counts, and rewrites the rate label once the sum reaches the
 * polling time. Both sums then restart together.
 */
#include "framework/startup/DebugUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/GameDefine.h"

#include <charconv>

std::string DebugUI::FormatRate(int frames, float seconds)
{
    char buffer[64];
    // Callers pass seconds above zero; 31 frames in 0.5 seconds give "62.00".
    float rate = static_cast<float>(frames) / seconds;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 2);
    // to_chars writes no terminating null, so the end pointer bounds the text.
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string DebugUI::VersionText() const
{
    return version ? version->GetText() : std::string();
}

std::string DebugUI::FpsText() const
{
    return fps ? fps->GetText() : std::string();
}

void DebugUI::Start()
{
    if (!fps) {
        engine::Log::Error("FramerateCounter labFramerate is null");
    }
    if (version) {
        version->SetText(GameDefine::InsideVersion);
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
        // Divides by the time really gathered, not pollingTime: 30 frames in 0.51 seconds show
        // 58.82, not 60.
        fps->SetText(FormatRate(mAccumulatedFrameCount, mAccumulatedDeltaTime));
        mAccumulatedDeltaTime = 0;
        mAccumulatedFrameCount = 0;
    }
}
