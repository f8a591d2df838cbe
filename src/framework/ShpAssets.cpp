/*
 * Turns a decoded picture into a texture, and that texture into a sprite; CreateTexture alone
 * tests the size, and CreateSprite passes its null on.
 */
#include "framework/ShpAssets.h"

#include <utility>

std::shared_ptr<engine::Texture> ShpAssets::CreateTexture(ShpPicture picture, const std::string& name)
{
    // Positive sides are tested first, as a negative one would become huge in size_t, where the
    // product is taken.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        return nullptr;
    }
    auto texture = engine::Texture::Create(picture.width, picture.height, name);
    texture->SetPixels32(std::move(picture.pixels));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> ShpAssets::CreateSprite(ShpPicture picture, const std::string& name)
{
    // Size and pivot are taken before the picture is moved into CreateTexture.
    const engine::Rect rect{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const engine::Vector2 pivot = picture.pivot;
    auto texture = CreateTexture(std::move(picture), name);
    if (!texture) {
        return nullptr;
    }
    auto sprite = engine::Sprite::Create(std::move(texture), rect, pivot, 1.0f);
    sprite->SetName(name);
    return sprite;
}
