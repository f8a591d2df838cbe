/*
 * Keeps a component in the render system's list while it is enabled and manages its shared or
 * private material.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer() : m_material(RenderSystem::Get().GetDefaultMaterial()) {}

Renderer::~Renderer()
{
    // Find is used so that destruction never creates a render system.
    if (auto* system = RenderSystem::Find()) {
        system->RemoveRenderer(this);
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    m_material = material ? std::move(material) : RenderSystem::Get().GetDefaultMaterial();
    // The next GetMaterial call then copies the new material instead of returning it as the
    // renderer's own.
    m_ownMaterial = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial()
{
    if (!m_ownMaterial) {
        m_material = Material::Instantiate(*m_material);
        m_ownMaterial = true;
    }
    return m_material;
}

Vector3 Renderer::GetSortPoint() const
{
    return GetTransform() != nullptr ? GetTransform()->GetPosition() : Vector3{};
}

void Renderer::OnEnable()
{
    RenderSystem::Get().AddRenderer(this);
}

void Renderer::OnDisable()
{
    if (auto* system = RenderSystem::Find()) {
        system->RemoveRenderer(this);
    }
}

} // namespace engine
