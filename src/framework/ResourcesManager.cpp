/*
 * Finds assets under the mod folder or at plain resource paths and falls back from one source to
 * the next. Mod lookups normalise the path, try a resource of the wanted kind, and for sprites and
 * textures then try the same path as a bundle held in bytes. Pictures follow a separate route,
 * trying an SHP file before a PNG. Sprites from the two routes are cached in separate maps, and an
 * entry is used only while its sprite and texture are alive.
 */
#include "framework/ResourcesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/TextTools.h"
#include "framework/ShpAssets.h"
#include "framework/ShpReader.h"
#include "framework/UtilityPicture.h"

#include <algorithm>
#include <exception>

using engine::AssetKind;

namespace {

// The texture is checked as well, because a sprite can outlast the texture it draws from.
bool IsLive(const std::shared_ptr<engine::Sprite>& sprite)
{
    return sprite != nullptr && !sprite->IsDestroyed() && sprite->GetTexture() != nullptr &&
           !sprite->GetTexture()->IsDestroyed();
}

// The cached sprite under the key when it is still alive.
std::shared_ptr<engine::Sprite> LiveEntry(const std::map<std::string, std::shared_ptr<engine::Sprite>>& cache,
                                          const std::string& key)
{
    // A dead or null entry counts as absent and stays in the map until the caller stores a new
    // sprite under the key.
    auto it = cache.find(key);
    return it != cache.end() && IsLive(it->second) ? it->second : nullptr;
}

// The file name of a path without its last extension: "Shape/Army/walk0.png" gives "walk0".
std::string FileNameWithoutExtension(std::string_view path)
{
    std::string_view name = engine::ResourcePath::LastSegment(path);
    size_t dot = name.rfind('.');
    // A leading dot is kept as part of the name, so ".png" stays ".png"; "a.b.png" gives "a.b".
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::string TypeName(const engine::LuaType& type)
{
    return type.cppName;
}

} // namespace

std::string ResourcesManager::NormalisePath(std::string_view path)
{
    std::string slashes(path);
    // Backslashes are turned first so that doubled ones are also merged below: "a\\b" with two
    // backslashes ends as "a/b".
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    // One pass: "///" becomes "//", as the replacement is not looked at again.
    std::string single;
    single.reserve(slashes.size());
    for (size_t i = 0; i < slashes.size(); ++i) {
        if (slashes[i] == '/' && i + 1 < slashes.size() && slashes[i + 1] == '/') {
            single.push_back('/');
            ++i;
        } else {
            single.push_back(slashes[i]);
        }
    }
    // Trimming comes last and affects only the ends; blanks inside the path remain.
    return std::string(engine::TextTools::TrimAscii(single));
}

ResourcesManager::PakResource ResourcesManager::LoadFromPak(std::string_view path, const engine::LuaType& type)
{
    // Declared outside the try block so that the error message can name the path.
    std::string key;
    try {
        key = NormalisePath(path);
        // Types are told apart by the address of their descriptor, so the match is exact and a
        // derived or base type does not count.
        if (&type == &engine::LuaTypeOf<engine::Sprite>()) {
            return {LoadSpriteFromPak(key), std::nullopt};
        }
        if (&type == &engine::LuaTypeOf<engine::Texture>()) {
            return {LoadTextureFromPak(key), std::nullopt};
        }
        if (&type == &engine::LuaTypeOf<std::string>()) {
            return {nullptr, LoadTextFromPak(key)};
        }
        engine::Log::Info("Unknow Resources Type: " + key + ", type: " + TypeName(type));
        return {};
    } catch (const std::exception& e) {
        engine::Log::Error("LoadFromPak: " + std::string(e.what()) + ", path: " + key + ", type: " + TypeName(type));
        // The failure is logged with its path and type and then passed on, so callers must still
        // expect the exception.
        throw;
    }
}

std::shared_ptr<AssetBundle> ResourcesManager::OpenPack(const std::string& key)
{
    const std::string path = std::string(ResModDir) + key;
    auto bytes = engine::Resources::Get().LoadBytes(path);
    if (bytes == nullptr) {
        return nullptr;
    }
    // The path is handed over along with the bytes to identify the pack.
    return AssetBundle::LoadFromMemory(bytes->GetBytes(), path);
}

std::shared_ptr<engine::Sprite> ResourcesManager::LoadSpriteFromPak(const std::string& key)
{
    if (auto cached = LiveEntry(m_dicAllSprite, key)) {
        return cached;
    }
    engine::Resources& resources = engine::Resources::Get();
    const std::string path = std::string(ResModDir) + key;
    if (resources.Exists(path, AssetKind::Sprite)) {
        // A sprite that is listed but does not load falls through to the bundle attempt below.
        if (auto sprite = resources.LoadSprite(path)) {
            m_dicAllSprite[key] = sprite;
            return sprite;
        }
    }
    if (!resources.Exists(path, AssetKind::Bytes)) {
        engine::Log::Info("LoadFromPak no res: " + key);
        return nullptr;
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (auto pack = OpenPack(key)) {
        // The sprite named like the file is preferred: "Shape/walk0.png" asks for "walk0". Failing
        // that, the first sprite in the pack is used.
        sprite = pack->LoadSprite(FileNameWithoutExtension(key));
        if (sprite == nullptr) {
            auto all = pack->LoadAllSprites();
            sprite = all.empty() ? nullptr : all.front();
        }
        // The pack is needed only for the lookup, so it is released here while the sprite is still
        // to be returned.
        pack->Unload(false);
    }
    // A null result may be stored too, but LiveEntry ignores it, so the next request tries again.
    m_dicAllSprite[key] = sprite;
    return sprite;
}

std::shared_ptr<engine::Texture> ResourcesManager::LoadTextureFromPak(const std::string& key)
{
    engine::Resources& resources = engine::Resources::Get();
    const std::string path = std::string(ResModDir) + key;
    // Textures have no cache here, so each call goes through the resources again.
    if (resources.Exists(path, AssetKind::Texture)) {
        if (auto texture = resources.LoadTexture(path)) {
            return texture;
        }
    }
    if (!resources.Exists(path, AssetKind::Bytes)) {
        engine::Log::Info("LoadFromPak: " + key);
        return nullptr;
    }
    std::shared_ptr<engine::Texture> texture;
    if (auto pack = OpenPack(key)) {
        // Only the name taken from the file is tried; unlike sprites, there is no fallback to
        // another texture in the pack.
        texture = pack->LoadTexture(FileNameWithoutExtension(key));
        pack->Unload(false);
    }
    return texture;
}

std::optional<std::string> ResourcesManager::LoadTextFromPak(const std::string& key)
{
    engine::Resources& resources = engine::Resources::Get();
    const std::string path = std::string(ResModDir) + key;
    if (resources.Exists(path, AssetKind::Text)) {
        if (auto text = resources.LoadText(path)) {
            return text->GetText();
        }
    }
    engine::Log::Info("LoadFromPak: " + key);
    // An empty optional means no text was found, which differs from a text that is present and
    // empty.
    return std::nullopt;
}

std::shared_ptr<engine::Asset> ResourcesManager::LoadPlain(std::string_view path, AssetKind kind)
{
    engine::Resources& resources = engine::Resources::Get();
    // The existence check comes first, so a kind the path does not hold gives null without a load
    // attempt.
    return resources.Exists(path, kind) ? resources.Load(path, kind) : nullptr;
}

std::shared_ptr<engine::Asset> ResourcesManager::Load(std::string_view path)
{
    LoadFromPak(path, engine::LuaTypeOf<engine::Object>());
    // Whichever kind the plain path holds; a picture serves as a sprite.
    for (AssetKind kind :
         {AssetKind::Template, AssetKind::Sprite, AssetKind::Text, AssetKind::AudioClip, AssetKind::Bytes}) {
        // The first kind that loads wins, so a path holding both a template and a text gives the
        // template.
        if (auto asset = LoadPlain(path, kind)) {
            return asset;
        }
    }
    engine::Log::Error("Resources Load Error! : " + std::string(path));
    return nullptr;
}

std::optional<std::string> ResourcesManager::LoadText(std::string_view path)
{
    PakResource found = LoadFromPak(path, engine::LuaTypeOf<std::string>());
    // Tests for presence, not content, so an empty mod text still takes precedence over the plain
    // one.
    if (found.text) {
        return found.text;
    }
    // The static cast relies on the Text kind requested here; a null result passes through it
    // unchanged.
    if (auto text = std::static_pointer_cast<engine::TextAsset>(LoadPlain(path, AssetKind::Text))) {
        return text->GetText();
    }
    return std::nullopt;
}

engine::GameObject* ResourcesManager::LoadUIView(std::string_view name, engine::GameObject* parent)
{
    auto view = Load<engine::Template>(name);
    if (view == nullptr) {
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(view, parent != nullptr ? parent->GetTransform() : nullptr);
    if (instance != nullptr) {
        // The placement saved in the template is replaced, so the view sits at its parent's origin
        // at normal scale.
        instance->GetTransform()->SetLocalPosition({0, 0, 0});
        instance->GetTransform()->SetLocalScale({1, 1, 1});
    }
    return instance;
}

void ResourcesManager::UnloadAsset(const engine::Object* obj)
{
    if (obj == nullptr) {
        return;
    }
    for (auto it = m_dicAsset.begin(); it != m_dicAsset.end(); ++it) {
        // The match is by name. The whole pack that contains the name is released, not just this
        // object.
        if (it->second != nullptr && it->second->Contains(obj->GetName())) {
            it->second->Unload(false);
            m_dicAsset.erase(it);
            // Erasing invalidates the iterator, so the loop must end here; only the first matching
            // pack is released.
            return;
        }
    }
    // Objects that are not assets, such as scene objects, are left alone.
    if (auto* asset = dynamic_cast<const engine::Asset*>(obj)) {
        engine::Resources::Get().UnloadAsset(asset);
    }
}

void ResourcesManager::UnloadUnusedAssets()
{
    for (auto& [name, pack] : m_dicAsset) {
        if (pack != nullptr) {
            pack->Unload(false);
        }
    }
    // The maps hold shared pointers, so they are emptied before the engine looks for unused
    // assets; otherwise the cached sprites would still count as held.
    m_dicAsset.clear();
    m_dicSprite.clear();
    m_dicAllSprite.clear();
    engine::Resources::Get().UnloadUnusedAssets();
}

bool ResourcesManager::IsAssetBundle(std::span<const uint8_t> bytes)
{
    // The length is checked first because std::equal is given no end for the bytes and would read
    // past a shorter buffer.
    return bytes.size() >= AssetBundleHead.size() &&
           std::equal(AssetBundleHead.begin(), AssetBundleHead.end(), bytes.begin(),
                      [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

std::shared_ptr<engine::Asset> ResourcesManager::GetPicture(std::string_view path, const engine::LuaType& type)
{
    if (&type == &engine::LuaTypeOf<engine::Sprite>()) {
        return PictureSprite(path);
    }
    if (&type == &engine::LuaTypeOf<engine::Texture>()) {
        return PictureTexture(path);
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> ResourcesManager::PictureSprite(std::string_view path)
{
    const std::string shp = std::string(path) + ".SHP";
    // The extension is part of the key, so the SHP and PNG forms of one path have separate
    // entries.
    if (auto cached = LiveEntry(m_dicSprite, shp)) {
        return cached;
    }
    // The picture is moved into the sprite, so it must not be used afterwards. If reading or
    // creation fails, the PNG is tried.
    if (auto picture = ShpReader::ReadFile(shp)) {
        if (auto sprite = ShpAssets::CreateSprite(std::move(*picture), shp)) {
            m_dicSprite[shp] = sprite;
            return sprite;
        }
    }
    const std::string png = std::string(path) + ".png";
    // Reached only after the SHP attempt, so a cached PNG does not hide an SHP file that has
    // become readable.
    if (auto cached = LiveEntry(m_dicSprite, png)) {
        return cached;
    }
    auto sprite = UtilityPicture::CreateSprite(png);
    // Failures are not stored, so a picture that appears later can still be found.
    if (sprite != nullptr) {
        m_dicSprite[png] = sprite;
    }
    return sprite;
}

std::shared_ptr<engine::Texture> ResourcesManager::PictureTexture(std::string_view path)
{
    const std::string shp = std::string(path) + ".SHP";
    if (auto picture = ShpReader::ReadFile(shp)) {
        if (auto texture = ShpAssets::CreateTexture(std::move(*picture), shp)) {
            // Repeat wrapping is set here for SHP textures only; a PNG texture is returned as
            // UtilityPicture made it.
            texture->SetWrapMode(engine::TextureWrapMode::Repeat);
            return texture;
        }
    }
    return UtilityPicture::CreateTexture(std::string(path) + ".png");
}
