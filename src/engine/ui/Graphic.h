#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
struct ClipRect;

// One quad a graphic draws, in world space (the canvas plane), with the texture to keep alive.
struct UIQuad
{
    DrawQuad quad;
    std::shared_ptr<Texture> texture;
};

struct GraphicContext
{
    float scale = 1; // screen pixels per design unit
    // How world points of the canvas plane reach the screen, when its x and y run along the screen's.
    bool alignedWithScreen = false;
    Matrix4x4 viewProjection = Matrix4x4::Identity();
    int screenWidth = 0;
    int screenHeight = 0;

    // The world point nearest `world` that lies on a corner between screen pixels; `world` itself when the
    // canvas is not aligned with the screen.
    Vector3 SnapToPixels(Vector3 world) const;
};

// The base of what a canvas draws (images, texts): a colour, whether it takes pointer raycasts, and a tint that
// selectables' colour transitions set, multiplied into the colour when drawn. It draws inside its
// RectTransform's rectangle; on an object without one it draws nothing.
class Graphic : public Component
{
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    Color GetTint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    // The colour quads are drawn in: colour times tint.
    Color32 DrawColor() const { return Color32::FromColor(m_color * m_tint); }

    RectTransform* GetRectTransform() const;
    // The canvas layer it draws in, or null outside any canvas.
    Canvas* GetCanvas() const;

    // Appends its quads, back to front.
    virtual void Populate(const GraphicContext& context, std::vector<UIQuad>& out) = 0;
    // Whether a world point (on the canvas plane) hits it: inside its rectangle.
    virtual bool HitTest(Vector2 worldPoint) const;

protected:
    // A flat or textured quad over a rectangle of the element's local space (texels u0..u1 x v0..v1).
    UIQuad LocalQuad(float x, float y, float width, float height) const;

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycastTarget = true;
};

// Cuts an axis-aligned quad to the clip rectangle, moving its texels with it; false when nothing is left. A
// rotated quad is kept whole while its bounds touch the clip, and dropped when they do not.
bool ClipQuad(DrawQuad& quad, const ClipRect& clip);

} // namespace engine
