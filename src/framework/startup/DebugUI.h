#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

// The frame-rate and version overlay of logging builds: the frames counted over each polling time, as frames per
// second with two decimals.
class DebugUI : public engine::Component
{
public:
    // The two labels of the template.
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Text> fps;
    // Seconds between two readings.
    float pollingTime = 0.5f;
    float mAccumulatedDeltaTime = 0;
    int mAccumulatedFrameCount = 0;

    // What the labels show; empty without them.
    std::string VersionText() const;
    std::string FpsText() const;

    // Frames over seconds, "0.00".
    static std::string FormatRate(int frames, float seconds);

protected:
    void Start() override;
    void Update() override;
};
