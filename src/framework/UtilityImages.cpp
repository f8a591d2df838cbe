/*
 * Finds sprites by path and puts them on objects, and also reads sprite depth and size and scales
 * textures pixel by pixel. SetImage and SetSprite both go through GetSprite, which branches on the
 * "~/" prefix: such paths are read as PNG files by UtilityPicture after a folder check, others are
 * loaded by ResourcesManager. SetPlanTexture works on a material instead of a sprite and needs
 * GlobalConfig::Data to be loaded first.
 */
#include "framework/UtilityImages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/GameDefine.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/UtilityPicture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::string_view kSavePrefix = "~/";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Slashes(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// Whether the file stays inside the folder: no ".." step in what the script gave, and no link that leads out.
bool StaysInside(std::string_view relative, const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // Any ".." step is refused, even one that would lead back inside, such as "a/../b".
    // Backslashes are turned first so that they separate steps on every platform.
    for (const auto& step : std::filesystem::path(Slashes(relative))) {
        if (step == "..") {
            return false;
        }
    }
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and accepts a missing
    // rest, so a file that is not there yet can still be judged. An error in either call counts as
    // outside.
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    // The comparison goes step by step, not by characters: "/save2/a.png" is not inside "/save",
    // although its text begins the same way. The file is inside when the root's steps run out
    // first.
    auto [rootEnd, resolvedAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    // weakly_canonical keeps a trailing empty step for a folder named with a final '/'.
    return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
}

std::shared_ptr<engine::Sprite> SavedSprite(const std::string& path)
{
    engine::Log::Error("GetSprite Error:" + path);
    const std::string saveDir = GameDefine::SaveDir();
    // The prefix is replaced together with its slash, so the separator before the file name has to
    // come from SaveDir.
    const std::string file = ReplaceAll(path, kSavePrefix, saveDir) + ".png";
    // The substr is in range because GetSprite calls this only for paths that start with the
    // prefix.
    if (!StaysInside(std::string_view(path).substr(kSavePrefix.size()), file, saveDir)) {
        engine::Log::Error("GetSprite: the path leaves the save folder: " + path);
        return nullptr;
    }
    return UtilityPicture::CreateSprite(file);
}

template <class T> T* TakeComponent(engine::GameObject* go)
{
    T* component = go->GetComponent<T>();
    return component != nullptr ? component : go->AddComponent<T>();
}

uint8_t Blend(uint8_t c00, uint8_t c10, uint8_t c01, uint8_t c11, float fx, float fy)
{
    // The four weights add up to 1 for fractions within 0..1: with fx 0.5 and fy 0, c00 = 100 and
    // c10 = 200 give 150.
    const float value = (1 - fx) * (1 - fy) * c00 + fx * (1 - fy) * c10 + (1 - fx) * fy * c01 + fx * fy * c11;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

std::string UtilityImages::ShapePath(std::string_view path)
{
    std::string slashed = Slashes(path);
    std::string prefix(kShapeFolder);
    // Exactly one slash joins folder and path when the path has at most one in front: "a\b"
    // becomes "Shape/a/b" and "/a" becomes "Shape/a".
    return (slashed.starts_with('/') ? prefix : prefix + "/") + slashed;
}

std::shared_ptr<engine::Sprite> UtilityImages::GetSprite(const std::string& path)
{
    if (path.starts_with(kSavePrefix)) {
        return SavedSprite(path);
    }
    return ResourcesManager::Instance().Load<engine::Sprite>(ShapePath(path));
}

void UtilityImages::SetImage(engine::GameObject* go, const std::string& path)
{
    if (go == nullptr || path.empty()) {
        return;
    }
    // A null sprite is passed on as well, and the object is activated all the same.
    TakeComponent<engine::Image>(go)->SetSprite(GetSprite(path));
    go->SetActive(true);
}

void UtilityImages::SetSprite(engine::GameObject* go, const std::string& path)
{
    if (go == nullptr || path.empty()) {
        return;
    }
    TakeComponent<engine::SpriteRenderer>(go)->SetSprite(GetSprite(path));
    go->SetActive(true);
}

void UtilityImages::SetPlanTexture(engine::GameObject* go, const std::string& path)
{
    if (go == nullptr || path.empty()) {
        return;
    }
    auto* renderer = go->GetComponent<engine::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    // Checked only after the quiet returns, so a call that has nothing to do does not throw before
    // the config is loaded.
    if (GlobalConfig::Data == nullptr) {
        throw std::logic_error("SetPlanTexture: the global config is not loaded");
    }
    auto texture =
        ResourcesManager::Instance().Load<engine::Texture>(Slashes(GlobalConfig::Data->PathShape + "/" + path));
    // Every renderer that was given no material shares the engine's default one; the picture is meant for the
    // objects that share this object's material, not for every sprite in the game, so such a renderer takes a
    // material of its own first.
    const bool isDefault = renderer->GetSharedMaterial() == engine::RenderSystem::Get().GetDefaultMaterial();
    if (const auto& material = isDefault ? renderer->GetMaterial() : renderer->GetSharedMaterial()) {
        material->SetMainTexture(std::move(texture));
    }
    go->SetActive(true);
}

engine::GameObject* UtilityImages::CreateSprite(const std::string& name, const std::string& spritePath)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    // spritePath goes to the loader as it stands, without the "Shape/" folder or the "~/" case of
    // GetSprite; the caller gives the full resource path.
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(
        ResourcesManager::Instance().Load<engine::Sprite>(spritePath));
    return go;
}

int UtilityImages::GetSpriteSortingOrder(engine::GameObject* go)
{
    if (go == nullptr) {
        return 0;
    }
    // Negated before the cast: z = -3.7 gives 3, and z = 0.9 gives 0.
    return static_cast<int>(-go->GetTransform()->GetLocalPosition().z);
}

void UtilityImages::SetSpriteSortingOrder(engine::GameObject* go, int depth)
{
    // This sets the renderer's order and leaves local z alone, so GetSpriteSortingOrder does not
    // report the value set here.
    if (auto* renderer = go != nullptr ? go->GetComponent<engine::SpriteRenderer>() : nullptr) {
        renderer->SetSortingOrder(depth);
    }
}

engine::Vector2 UtilityImages::GetSpriteSize(engine::GameObject* go)
{
    auto* renderer = go != nullptr ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer == nullptr || renderer->GetSprite() == nullptr) {
        return {0, 0};
    }
    // These are the bounds of the sprite itself, so the object's scale is not included.
    const engine::Vector3 size = renderer->GetSprite()->GetBounds().size;
    return {size.x, size.y};
}

void UtilityImages::ScaleTexture(const engine::Texture* src, engine::Texture* dest)
{
    if (src == nullptr || dest == nullptr || src->GetWidth() <= 0 || src->GetHeight() <= 0) {
        return;
    }
    const int width = std::min(kScaledWidth, dest->GetWidth());
    const int height = std::min(kScaledHeight, dest->GetHeight());
    // The ratios use the whole destination, not the capped part. With a source 50 wide and a
    // destination 100 wide, rx is 0.5, so i = 3 samples x = 1.5, halfway between columns 1 and 2.
    const float rx = static_cast<float>(src->GetWidth()) / static_cast<float>(dest->GetWidth());
    const float ry = static_cast<float>(src->GetHeight()) / static_cast<float>(dest->GetHeight());
    const int lastX = src->GetWidth() - 1;
    const int lastY = src->GetHeight() - 1;
    for (int i = 0; i < width; ++i) {
        const float x = rx * static_cast<float>(i);
        const int x0 = std::min(static_cast<int>(std::floor(x)), lastX);
        // Without the limit the last column could read past the source: in the same case i = 99
        // gives x = 49.5, whose ceiling 50 is lowered to 49. For a whole x both columns are the
        // same and fx is 0.
        const int x1 = std::min(static_cast<int>(std::ceil(x)), lastX);
        const float fx = x - std::floor(x);
        for (int j = 0; j < height; ++j) {
            const float y = ry * static_cast<float>(j);
            const int y0 = std::min(static_cast<int>(std::floor(y)), lastY);
            const int y1 = std::min(static_cast<int>(std::ceil(y)), lastY);
            const float fy = y - std::floor(y);
            const engine::Color32 c00 = src->GetPixel32(x0, y0);
            const engine::Color32 c10 = src->GetPixel32(x1, y0);
            const engine::Color32 c01 = src->GetPixel32(x0, y1);
            const engine::Color32 c11 = src->GetPixel32(x1, y1);
            dest->SetPixel32(i, j,
                             {Blend(c00.r, c10.r, c01.r, c11.r, fx, fy), Blend(c00.g, c10.g, c01.g, c11.g, fx, fy),
                              Blend(c00.b, c10.b, c01.b, c11.b, fx, fy), Blend(c00.a, c10.a, c01.a, c11.a, fx, fy)});
        }
    }
    // Applied once, after the loops, so that it covers all the pixels written.
    dest->Apply();
}
