#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
}

// The frame-rate and version overlay of logging builds: the frames counted over each polling time, as frames per
// second with two decimals.
class DebugUI : public engine::Component
{
public:
    // The two labels of the template.
    engine::Ref<engine::GameObject> version;
    engine::Ref<engine::GameObject> fps;
    // Seconds between two readings.
    float pollingTime = 0.5f;
    float mAccumulatedDeltaTime = 0;
    int mAccumulatedFrameCount = 0;

    // What the labels show.
    const std::string& VersionText() const { return m_versionText; }
    const std::string& FpsText() const { return m_fpsText; }

    // Frames over seconds, "0.00".
    static std::string FormatRate(int frames, float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    std::string m_versionText;
    std::string m_fpsText;
};
