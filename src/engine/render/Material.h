#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"

#include <memory>
#include <string>

namespace engine {

// What a renderer draws with: a main texture that, when set, replaces the sprite's texture (sampled over the
// same part of it), and a colour that tints everything. Renderers share one material by default, so setting
// the main texture of a shared material shows on every renderer that uses it.
class Material : public Asset
{
public:
    explicit Material(std::string name = "Sprites-Default");
    static std::shared_ptr<Material> Create(std::string name);
    // A copy named "<name> (Instance)", for a renderer that wants a material of its own.
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::shared_ptr<Texture>& GetMainTexture() const { return m_mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { m_mainTexture = std::move(texture); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

protected:
    void Release() override { m_mainTexture.reset(); }

private:
    std::shared_ptr<Texture> m_mainTexture;
    Color m_color = Color::white();
};

} // namespace engine
