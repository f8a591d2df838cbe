#pragma once

#include "engine/lua/LuaType.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"
#include "framework/AssetBundle.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class GameObject;
}

// The one road by which the game loads what it needs by path: sprites, textures, texts and templates from the
// packaged resources ("kqmq2/" first, where a sprite or texture may also sit in a resource pack kept as a raw
// byte resource, then the plain path; templates at the plain path only), and pictures from the file system (SHP,
// else PNG). Types are named by their type objects, as the scripts pass them: LuaTypeOf<engine::Sprite>(),
// LuaTypeOf<engine::Texture>(), and LuaTypeOf<std::string>() for text.
class ResourcesManager : public Singleton<ResourcesManager>
{
public:
    // What LoadFromPak gives: a sprite or a texture in `asset`, a text in `text`, or neither.
    struct PakResource
    {
        std::shared_ptr<engine::Asset> asset;
        std::optional<std::string> text;
    };

    // The open resource packs by name. Nothing in the game opens one for keeps (packs are closed right after use);
    // UnloadAsset and UnloadUnusedAssets consult and empty it.
    std::map<std::string, std::shared_ptr<AssetBundle>> m_dicAsset;
    // GetPicture's cache, keyed by the file path with its extension.
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_dicSprite;
    // LoadFromPak's sprite cache, keyed by the normalised path; a null entry is a pack without the sprite.
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_dicAllSprite;
    // The first five bytes of every resource pack.
    static constexpr std::string_view AssetBundleHead = AssetBundle::kSignature;
    // The packaged folder looked in first.
    static constexpr std::string_view ResModDir = "kqmq2/";

    using Singleton<ResourcesManager>::Initialize;
    void Initialize() override {}
    void UnInitialize() override {}

    // The lookup under "kqmq2/" of a sprite (cached), a texture or a text. Another type logs and gives nothing.
    // An exception is logged with the path and the type, and passed on.
    PakResource LoadFromPak(std::string_view path, const engine::LuaType& type);
    // The object at the plain path, of whichever kind is there (templates first); null logs an error.
    std::shared_ptr<engine::Asset> Load(std::string_view path);
    // A T: templates from the plain path, any other kind through LoadFromPak first, then from the plain path.
    template <class T> std::shared_ptr<T> Load(std::string_view path);
    // The text of a text resource: "kqmq2/" first, then the plain path.
    std::optional<std::string> LoadText(std::string_view path);
    // An instance of the template at `name` under `parent`, at its origin with scale one; null when missing.
    engine::GameObject* LoadUIView(std::string_view name, engine::GameObject* parent);
    // The first open pack holding an asset of the object's name is closed and forgotten; without one, the engine
    // forgets the asset itself.
    void UnloadAsset(const engine::Object* obj);
    // Closes every pack, empties the three maps, and lets the engine drop every asset nothing refers to.
    void UnloadUnusedAssets();
    static bool IsAssetBundle(std::span<const uint8_t> bytes);
    // A picture from the file system: `path` + ".SHP" first, then `path` + ".png". Sprites are cached by file;
    // a texture from an SHP file is decoded anew each time and wraps (repeat). Another type gives null.
    std::shared_ptr<engine::Asset> GetPicture(std::string_view path, const engine::LuaType& type);

    // The key LoadFromPak caches under: '\' to '/', one left-to-right pass of "//" to "/", blanks trimmed.
    static std::string NormalisePath(std::string_view path);

private:
    std::shared_ptr<engine::Sprite> LoadSpriteFromPak(const std::string& key);
    std::shared_ptr<engine::Texture> LoadTextureFromPak(const std::string& key);
    std::optional<std::string> LoadTextFromPak(const std::string& key);
    // The raw byte resource at "kqmq2/" + key opened as a pack; null when it is not a pack.
    std::shared_ptr<AssetBundle> OpenPack(const std::string& key);
    std::shared_ptr<engine::Asset> LoadPlain(std::string_view path, engine::AssetKind kind);
    std::shared_ptr<engine::Sprite> PictureSprite(std::string_view path);
    std::shared_ptr<engine::Texture> PictureTexture(std::string_view path);
};

template <class T> std::shared_ptr<T> ResourcesManager::Load(std::string_view path)
{
    constexpr engine::AssetKind kind = engine::AssetKindOf<T>();
    if constexpr (kind != engine::AssetKind::Template) {
        PakResource found = LoadFromPak(path, engine::LuaTypeOf<T>());
        if (auto asset = std::dynamic_pointer_cast<T>(found.asset)) {
            return asset;
        }
    }
    return std::static_pointer_cast<T>(LoadPlain(path, kind));
}
