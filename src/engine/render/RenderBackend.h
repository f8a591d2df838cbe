#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Surface;

enum class RenderBackendKind
{
    None,
    Offscreen,
    Window,
};

// Where frames go: nowhere, an offscreen surface, or a window.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;
    virtual RenderBackendKind GetKind() const = 0;
    // The size of the screen in pixels this frame.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void Present(const FrameDrawList& frame) = 0;
    // The drawn picture, for backends that keep one in memory.
    virtual const Surface* GetSurface() const { return nullptr; }
    // Draws the frame once more with the backend's own drawing and reads it back into `out`, without showing
    // it; false for backends that draw nothing of their own.
    virtual bool Capture(const FrameDrawList&, Surface&) { return false; }
};

// Draws nothing; the screen keeps a fixed size (pure logic tests and headless runs without a screenshot).
class NullBackend : public RenderBackend
{
public:
    NullBackend(int width, int height) : m_width(width), m_height(height) {}
    RenderBackendKind GetKind() const override { return RenderBackendKind::None; }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void Present(const FrameDrawList&) override {}

private:
    int m_width;
    int m_height;
};

} // namespace engine
