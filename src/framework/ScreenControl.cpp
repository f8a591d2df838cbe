/*
 * Derives all the ratios once per call from the current screen size.
 */
#include "framework/ScreenControl.h"

#include "engine/render/Screen.h"

void ScreenControl::Initialize(float DesignScreenWidth, float DesignScreenHeight)
{
    m_screenAspectRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    m_designAspect = DesignScreenWidth / DesignScreenHeight;
    m_scaleRatio = m_screenAspectRatio / m_designAspect;
    // A 4:3 screen on a 16:9 design gives 0.75 here; a 2:1 screen gives 1.
    m_functionRatio = m_screenAspectRatio < m_designAspect ? m_screenAspectRatio / m_designAspect : 1.0f;
}
