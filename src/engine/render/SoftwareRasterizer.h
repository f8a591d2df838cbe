#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/QuadProjection.h"
#include "engine/render/Surface.h"

namespace engine {

// Draws frames into a Surface in software. Deterministic: a pixel is covered when its centre lies inside the
// polygon (left and bottom edges in, right and top edges out, so quads sharing an edge never both draw a
// pixel), textures are sampled with perspective-correct coordinates at the nearest texel or, for textures that
// ask for it, linearly between the four texels around the pixel's centre (clamped to the quad's texel rectangle,
// weights in 1/256), and blending is integer source-over. Quads that are not turned on screen (UI elements,
// most sprites) take a faster path that gives the same pixels.
class SoftwareRasterizer
{
public:
    // Resizes the surface to the frame, clears it to black and draws every pass.
    static void DrawFrame(const FrameDrawList& frame, Surface& surface);
    static void DrawPass(const engine::DrawPass& pass, Surface& surface);
    static void DrawQuad(const engine::DrawQuad& quad, const ScreenPolygon& polygon, const PixelRect& clip,
                         Surface& surface);
};

} // namespace engine
