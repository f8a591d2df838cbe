/*
 * Takes a test from scene to pixels: set the surface size, add a camera and sprites, draw, then
 * read single pixels back. The helpers work on the RenderSystem singleton, so a pixel read
 * reflects the latest draw and a scene change needs another one. The stream operator makes failed
 * colour comparisons readable.
 */
#pragma once

#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <memory>
#include <ostream>
#include <string>

// An engine drawing into an offscreen surface, with helpers for flat-coloured sprites and pixel reads.
class RenderTest : public EngineTest
{
protected:
    void UseScreen(int width, int height) { engine::RenderSystem::Get().UseOffscreen(width, height); }

    // An orthographic camera at (0, 0, -10) looking along +z; with size = height / 2 one unit is one pixel.
    engine::Camera* OrthoCamera(float size, std::string name = "Camera")
    {
        auto* go = engine::GameObject::Create(std::move(name));
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        // Clearing to opaque black lets tests compare with kBlack to show that nothing was drawn
        // at a pixel.
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::black());
        return camera;
    }

    static std::shared_ptr<engine::Texture> FlatTexture(int w, int h, engine::Color32 c)
    {
        auto t = engine::Texture::Create(w, h, "flat");
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                t->SetPixel32(x, y, c);
            }
        }
        // One Apply after all the writes; tests count on drawing showing the pixels as they stand
        // after it.
        t->Apply();
        return t;
    }

    // A sprite of w x h pixels at one pixel per unit, pivot in the centre.
    static std::shared_ptr<engine::Sprite> FlatSprite(int w, int h, engine::Color32 c)
    {
        return engine::Sprite::Create(FlatTexture(w, h, c), engine::Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, 1.0f);
    }

    // The position is local to the parent, and is the world position when there is none.
    engine::SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                      engine::Vector3 position, int sortingOrder = 0,
                                      engine::Transform* parent = nullptr)
    {
        auto* go = engine::GameObject::Create(name, parent);
        go->GetTransform()->SetLocalPosition(position);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(sortingOrder);
        return r;
    }

    // x counts from the left and y from the bottom, so (15, 25) lies above (15, 15). Call Draw
    // first.
    engine::Color32 Pixel(int x, int y) { return engine::RenderSystem::Get().GetSurface()->GetPixel(x, y); }

    void Draw() { engine::RenderSystem::Get().Render(); }

    // All are fully opaque, so an untinted flat sprite replaces the background and can be compared
    // exactly.
    static constexpr engine::Color32 kRed{255, 0, 0, 255};
    static constexpr engine::Color32 kGreen{0, 255, 0, 255};
    static constexpr engine::Color32 kBlue{0, 0, 255, 255};
    static constexpr engine::Color32 kYellow{255, 255, 0, 255};
    static constexpr engine::Color32 kBlack{0, 0, 0, 255};
};

namespace engine {
// Placed in the namespace of Color32 so that argument-dependent lookup finds it from inside
// GoogleTest.
inline std::ostream& operator<<(std::ostream& os, const Color32& c)
{
    // The channels are bytes, which a stream would print as characters without the casts; kRed
    // prints as (255,0,0,255).
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
