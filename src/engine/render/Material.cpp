/*
 * Makes named materials; an instance shares its source's main texture object but has its own
 * colour, so later setter calls on either leave the other alone.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : Asset(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string name)
{
    return std::make_shared<Material>(std::move(name));
}

std::shared_ptr<Material> Material::Instantiate(const Material& source)
{
    auto m = std::make_shared<Material>(source.GetName() + " (Instance)");
    m->m_mainTexture = source.m_mainTexture;
    m->m_color = source.m_color;
    return m;
}

} // namespace engine
