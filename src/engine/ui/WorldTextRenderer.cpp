/*
 * Finds the Text beside the renderer, asks it for its glyph quads at the scale this camera shows,
 * and adds them to the draw pass. DrawnText decides whether there is a text to draw. GetBounds
 * does not depend on it and measures the rectangle even when the text is disabled.
 */
#include "engine/ui/WorldTextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

Text* WorldTextRenderer::DrawnText() const
{
    GameObject* go = GetGameObject();
    Text* text = go != nullptr ? go->GetComponent<Text>() : nullptr;
    return text != nullptr && text->IsActiveAndEnabled() ? text : nullptr;
}

Bounds WorldTextRenderer::GetBounds() const
{
    const Transform* transform = GetTransform();
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    if (rect == nullptr) {
        // With no RectTransform the bounds have zero size at the object's position.
        return Bounds{transform != nullptr ? transform->GetPosition() : Vector3{}, Vector3{}};
    }
    const Rect r = rect->GetRect();
    const Matrix4x4 m = transform->GetLocalToWorldMatrix();
    DrawQuad quad;
    // The corner is moved as a point, so it takes the translation; the two edges are vectors and
    // take just rotation and scale.
    quad.origin = m.MultiplyPoint({r.x, r.y, 0});
    quad.axisS = m.MultiplyVector({r.width, 0, 0});
    quad.axisT = m.MultiplyVector({0, r.height, 0});
    return quad.GetBounds();
}

void WorldTextRenderer::CollectQuads(const Camera& camera, DrawPass& pass) const
{
    Text* text = DrawnText();
    if (text == nullptr) {
        return;
    }
    GraphicContext context;
    // Screen pixels per world unit, so the glyphs are drawn one texel a pixel; a perspective view has no single
    // figure and takes one.
    const float size = camera.GetOrthographicSize();
    // A viewport 1000 pixels high at orthographic size 5 gives 1000 / 10 = 100. The size test also
    // keeps zero out of the division.
    context.scale = camera.IsOrthographic() && size > 0 ? static_cast<float>(pass.viewport.height) / (2 * size) : 1;
    context.alignedWithScreen =
        camera.IsOrthographic() && pass.cameraRight == Vector3{1, 0, 0} && pass.cameraUp == Vector3{0, 1, 0};
    context.viewProjection = pass.viewProjection;
    context.screenWidth = pass.viewport.width;
    context.screenHeight = pass.viewport.height;
    std::vector<UIQuad> quads;
    text->Populate(context, quads);
    for (const UIQuad& q : quads) {
        pass.Add(q.quad, q.texture);
    }
}

} // namespace engine
