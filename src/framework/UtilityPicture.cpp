/*
 * Turns a PNG file into a texture, and that texture into a sprite; a null from the first step ends
 * the second.
 */
#include "framework/UtilityPicture.h"

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <system_error>

std::shared_ptr<engine::Texture> UtilityPicture::CreateTexture(const std::string& filePath)
{
    // With an error code the check returns false instead of throwing, so a missing file gives null
    // without a log line.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        return nullptr;
    }
    auto bytes = engine::FileSystem::ReadAllBytes(filePath);
    if (!bytes) {
        engine::Log::Error("PNG file cannot be read: " + filePath);
        return nullptr;
    }
    // The 2 x 2 size is only a start; LoadImage brings the picture's own.
    auto texture = engine::Texture::Create(2, 2, filePath);
    if (!texture->LoadImage(*bytes, filePath)) {
        return nullptr;
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> UtilityPicture::CreateSprite(const std::string& filePath)
{
    auto texture = CreateTexture(filePath);
    if (texture == nullptr) {
        return nullptr;
    }
    // Measured before the texture is moved away below.
    const engine::Rect rect{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
    auto sprite = engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, 1.0f);
    sprite->SetName(filePath);
    return sprite;
}
