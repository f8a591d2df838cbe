#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/Surface.h"

namespace engine {

// Draws every frame into a surface in memory with the software rasteriser (tests and screenshots).
class OffscreenBackend : public RenderBackend
{
public:
    OffscreenBackend(int width, int height);
    RenderBackendKind GetKind() const override { return RenderBackendKind::Offscreen; }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void Present(const FrameDrawList& frame) override;
    const Surface* GetSurface() const override { return &m_surface; }

private:
    int m_width;
    int m_height;
    Surface m_surface;
};

} // namespace engine
