#pragma once

#include "engine/resources/AssetKind.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Asset;

// One resource of a folder listing.
struct ResourceEntry
{
    AssetKind kind;               // the kind it was listed or loaded as (pictures list as sprites)
    std::string name;             // without folder and extension: "Main" for "gamelua/UI/Main.lua"
    std::string path;             // the resource path: "gamelua/UI/Main"
    std::filesystem::path file;   // the file it comes from
    std::shared_ptr<Asset> asset; // filled by LoadAll
};

// The packaged resource folder (the application's content folder). Resources are named by their path without the
// whole extension (ResourcePath.h), names are case-sensitive, and the kind asked for decides between files that
// differ only in kind ("a.png" and "a.txt"). Content sprites take their pivot and pixels per unit from the
// optional ".png.meta" beside the picture (SpriteMeta.h).
//
// Loads are cached by (path, kind); a cached asset that was destroyed counts as absent and is read again. A
// missing resource gives null and one log line, never an exception.
class Resources
{
public:
    // Over the application's content folder (the application owns one: Get()).
    Resources();
    explicit Resources(std::filesystem::path contentFolder);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The application's resources.
    static Resources& Get();

    const std::filesystem::path& ContentFolder() const { return m_folder; }

    std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind);
    // Load<Sprite>("Shape/City01"): the kind follows the type (a TextAsset loads text).
    template <class A> std::shared_ptr<A> Load(std::string_view path)
    {
        return std::static_pointer_cast<A>(Load(path, AssetKindOf<A>()));
    }
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    std::shared_ptr<TextAsset> LoadText(std::string_view path);
    // The raw contents of a ".bytes" file.
    std::shared_ptr<TextAsset> LoadBytes(std::string_view path);
    // Null with one log line for a missing template, or for one that does not parse (the line has the error).
    std::shared_ptr<Template> LoadTemplate(std::string_view path);
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

    // Whether a resource of the kind exists, without loading or logging.
    bool Exists(std::string_view path, AssetKind kind) const;
    // The file a resource of the kind comes from, when it exists.
    std::optional<std::filesystem::path> FindFile(std::string_view path, AssetKind kind) const;

    // The resources under a folder ("" for all), recursively, in sorted path order. With a kind, only those that
    // can be loaded as that kind, listed as it.
    std::vector<ResourceEntry> List(std::string_view folder, std::optional<AssetKind> kind = std::nullopt) const;
    // List, with each resource loaded; those that fail to load are left out (their load logged why).
    std::vector<ResourceEntry> LoadAll(std::string_view folder, std::optional<AssetKind> kind = std::nullopt);

    // Forgets one asset: the next load reads its file again. Holders keep their copy. False when not cached.
    bool UnloadAsset(const Asset* asset);
    // Drops every cached asset that nothing but the cache refers to (a sprite's texture goes with its last
    // sprite), and destroyed ones. Returns how many entries went.
    int UnloadUnusedAssets();
    size_t CachedCount() const { return m_cache.size(); }

private:
    using Key = std::pair<std::string, AssetKind>;

    std::shared_ptr<Asset> Cached(const Key& key);
    std::shared_ptr<Asset> Read(const std::string& path, AssetKind kind, const std::filesystem::path& file);
    std::shared_ptr<Asset> ReadSprite(const std::string& path, const std::filesystem::path& file);
    std::string RelativeName(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
    std::map<Key, std::shared_ptr<Asset>> m_cache;
};

} // namespace engine
