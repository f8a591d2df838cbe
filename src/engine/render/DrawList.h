#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/resources/Texture.h"

#include <memory>
#include <vector>

namespace engine {

// A rectangle of whole pixels, origin at the lower left of the screen.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// One textured parallelogram in world space: the corners are origin, origin + axisS, origin + axisT and
// origin + axisS + axisT. A texel coordinate runs from (u0, v0) at the origin to (u1, v1) at the far corner;
// sampling stays inside the texel rectangle [clampX0, clampX1) x [clampY0, clampY1).
struct DrawQuad
{
    Vector3 origin;
    Vector3 axisS;
    Vector3 axisT;
    const Texture* texture = nullptr; // null: a flat quad of the tint colour
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
    int clampX0 = 0;
    int clampY0 = 0;
    int clampX1 = 0;
    int clampY1 = 0;
    Color32 tint{255, 255, 255, 255};

    // The world-space box around its four corners.
    Bounds GetBounds() const;
};

// What one camera draws: its viewport, how it clears it, its view-projection, and its quads back to front.
struct DrawPass
{
    PixelRect viewport;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color32 background{0, 0, 0, 255};
    Matrix4x4 viewProjection;
    bool perspective = false;
    // The camera's right and up in world space, for quads that face the camera.
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    std::vector<DrawQuad> quads;
    // Keeps every sampled texture alive as long as the pass is kept (the last frame is kept for screenshots).
    std::vector<std::shared_ptr<const Texture>> textures;

    void Add(const DrawQuad& quad, const std::shared_ptr<Texture>& texture);
};

// Everything one frame draws, in order. The backends turn it into pixels.
struct FrameDrawList
{
    int width = 0;
    int height = 0;
    std::vector<DrawPass> passes;
};

} // namespace engine
