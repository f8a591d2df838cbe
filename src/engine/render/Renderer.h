#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class Camera;

// A component that draws into the world: the base of sprite renderers and particle systems. Renderers are
// drawn per camera in order of sorting order (lower first), then distance along the view (farther first),
// then creation order.
class Renderer : public Component
{
public:
    Renderer();
    ~Renderer() override;

    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // The material this renderer shares with others (the engine's default sprite material unless set).
    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material: on first use a copy of the shared one replaces it for this renderer only.
    const std::shared_ptr<Material>& GetMaterial();

    // World-space box around what it draws.
    virtual Bounds GetBounds() const = 0;
    // The point its distance along a camera's view is measured from.
    virtual Vector3 GetSortPoint() const;
    // Appends its quads for one camera, back to front.
    virtual void CollectQuads(const Camera& camera, DrawPass& pass) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_material;
    int m_sortingOrder = 0;
    bool m_ownMaterial = false;
};

} // namespace engine
