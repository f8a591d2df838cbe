#pragma once

#include "framework/Singleton.h"

// How the screen's shape differs from the design's. The ratios are 1 until Initialize (views made before it keep
// their scale).
class ScreenControl : public Singleton<ScreenControl>
{
public:
    ScreenControl() = default;

    using Singleton<ScreenControl>::Initialize;
    // From the screen's size and the design size: ScaleRatio = screen aspect / design aspect, and FunctionRatio
    // the same when the screen is narrower than the design, else 1 (it only ever shrinks).
    void Initialize(float DesignScreenWidth, float DesignScreenHeight);

    float ScreenAspectRatio() const { return m_screenAspectRatio; }
    float DesignAspect() const { return m_designAspect; }
    float ScaleRatio() const { return m_scaleRatio; }
    float FunctionRatio() const { return m_functionRatio; }

private:
    float m_screenAspectRatio = 1;
    float m_designAspect = 1;
    float m_scaleRatio = 1;
    float m_functionRatio = 1;
};
