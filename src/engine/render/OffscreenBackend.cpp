/*
 * Rasterises each presented frame straight into the one surface it owns.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>

namespace engine {

// The surface is sized from the clamped members, so both must stay declared before it.
OffscreenBackend::OffscreenBackend(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_surface(m_width, m_height)
{}

void OffscreenBackend::Present(const FrameDrawList& frame)
{
    SoftwareRasterizer::DrawFrame(frame, m_surface);
}

} // namespace engine
