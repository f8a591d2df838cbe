/*
 * Finds, reads and caches the files of the content folder as assets. Load is the centre: it checks
 * the path, looks in the cache, finds the file, has Read decode it by kind, and then names and
 * stores the result. A sprite goes through Load a second time for its texture, so both end up as
 * separate cache entries that share one Texture. List walks the folder and yields path and kind
 * pairs, which LoadAll passes to Load. Unloading only gives up the cache's own references.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteMeta.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

#include <algorithm>

namespace engine {

namespace {

// A sprite whose texture is gone can no longer be drawn; the cache treats it as destroyed.
bool IsGone(const Asset& asset, AssetKind kind)
{
    if (asset.IsDestroyed()) {
        return true;
    }
    if (kind == AssetKind::Sprite) {
        const auto& texture = static_cast<const Sprite&>(asset).GetTexture();
        return texture == nullptr || texture->IsDestroyed();
    }
    return false;
}

// Gives the place of a file's ending in the order a load tries them, so that List can prefer the
// same file. For Text, "a.txt" ranks 0 and "a.xml" ranks 1; a name with no matching ending ranks
// last.
size_t ExtensionRank(AssetKind kind, std::string_view fileName)
{
    auto extensions = ResourcePath::Extensions(kind);
    for (size_t i = 0; i < extensions.size(); ++i) {
        if (fileName.ends_with(extensions[i])) {
            return i;
        }
    }
    return extensions.size();
}

} // namespace

Resources::Resources() : Resources(Application::Get().ContentFolder()) {}

Resources::Resources(std::filesystem::path contentFolder) : m_folder(std::move(contentFolder)) {}

Resources::~Resources() = default;

Resources& Resources::Get()
{
    return Application::Get().Service<Resources>();
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, AssetKind kind) const
{
    if (!ResourcePath::IsValid(path)) {
        return std::nullopt;
    }
    std::string_view last = ResourcePath::LastSegment(path);
    for (std::string_view extension : ResourcePath::Extensions(kind)) {
        std::string fileName = std::string(last) + std::string(extension);
        // The file must carry this name as a whole: "Panel.prefab" + ".xml" is the template "Panel", no text.
        auto cls = ResourcePath::Classify(fileName);
        // Classifying the built name again keeps lookup and listing in agreement: a name that List
        // would skip or report differently is not found here either.
        if (!cls || cls->name != last || !ResourcePath::Serves(cls->kind, kind)) {
            continue;
        }
        std::filesystem::path file = m_folder / (std::string(path) + std::string(extension));
        // With the error code form, a path that cannot be examined counts as not there instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, AssetKind kind) const
{
    return FindFile(path, kind).has_value();
}

// Drops an entry that is gone as it looks it up, so the caller sees a plain miss and reads the
// file again.
std::shared_ptr<Asset> Resources::Cached(const Key& key)
{
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        return nullptr;
    }
    if (IsGone(*it->second, key.second)) {
        m_cache.erase(it);
        return nullptr;
    }
    return it->second;
}

// The kind is part of the key, so the same path can be cached once as a sprite and once as a
// texture.
std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind)
{
    if (!ResourcePath::IsValid(path)) {
        Log::Warning("Resources: \"" + std::string(path) + "\" is not a resource path");
        return nullptr;
    }
    Key key{std::string(path), kind};
    if (auto cached = Cached(key)) {
        return cached;
    }
    auto file = FindFile(path, kind);
    if (!file) {
        Log::Warning("Resources: no " + std::string(AssetKindName(kind)) + " \"" + key.first + "\"");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = Read(key.first, kind, *file);
    // Failures are not cached, so the next load of the same path tries the file again and logs
    // again.
    if (asset != nullptr) {
        // Replaces any name given at creation with the last segment: "Shape/City01" becomes
        // "City01".
        asset->SetName(std::string(ResourcePath::LastSegment(path)));
        asset->SetResourcePath(key.first);
        m_cache[key] = asset;
    }
    return asset;
}

// Compares the paths as text only, without asking the disk, and uses forward slashes so that
// messages look alike on every platform.
std::string Resources::RelativeName(const std::filesystem::path& file) const
{
    return file.lexically_relative(m_folder).generic_string();
}

std::shared_ptr<Asset> Resources::Read(const std::string& path, AssetKind kind, const std::filesystem::path& file)
{
    std::string name = RelativeName(file);
    // Sprites leave before the bytes are read, because the nested texture load reads the picture
    // itself.
    if (kind == AssetKind::Sprite) {
        return ReadSprite(path, file);
    }
    auto bytes = FileSystem::ReadAllBytes(file);
    if (!bytes) {
        Log::Error("Resources: cannot read " + name);
        return nullptr;
    }
    switch (kind) {
    case AssetKind::Texture:
        return Texture::FromPNG(*bytes, name);
    case AssetKind::Text:
    case AssetKind::Bytes:
        // Both kinds take the bytes unchanged into a TextAsset; they differ only in the endings
        // searched and in the cache key.
        return TextAsset::Create(std::string(bytes->begin(), bytes->end()));
    case AssetKind::Template:
        try {
            return Template::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name);
        } catch (const TemplateError& e) {
            Log::Error(e.what());
            return nullptr;
        }
    case AssetKind::AudioClip:
        // FindFile offers only ".wav" and ".ogg" for this kind, so whatever is not the first is
        // the second.
        return name.ends_with(".wav") ? AudioClip::FromWAV(std::move(*bytes), name)
                                      : AudioClip::FromOGG(std::move(*bytes), name);
    case AssetKind::Sprite:
        break;
    }
    return nullptr;
}

// Combines the picture's texture with its optional settings. Without a meta file the SpriteMeta
// defaults apply, but one that is present and cannot be read or parsed makes the whole sprite
// fail.
std::shared_ptr<Asset> Resources::ReadSprite(const std::string& path, const std::filesystem::path& file)
{
    SpriteMeta meta;
    std::filesystem::path metaFile = file;
    // Appends to the file name itself, so "City01.png" becomes "City01.png.meta"; the / operator
    // would add a new path segment instead.
    metaFile += ".meta";
    std::error_code ec;
    if (std::filesystem::is_regular_file(metaFile, ec)) {
        auto text = FileSystem::ReadAllText(metaFile);
        if (!text) {
            Log::Error("Resources: cannot read " + RelativeName(metaFile));
            return nullptr;
        }
        try {
            meta = SpriteMeta::Parse(*text, RelativeName(metaFile));
        } catch (const ResourceError& e) {
            Log::Error(e.what());
            return nullptr;
        }
    }
    // Going through Load reuses a texture that is already cached and stores a new one. The
    // recursion ends there, since a Texture is read directly from its bytes.
    auto texture = std::static_pointer_cast<Texture>(Load(path, AssetKind::Texture));
    if (texture == nullptr) {
        return nullptr;
    }
    // The sprite covers the whole picture, measured in pixels.
    Rect rect{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
    return Sprite::Create(texture, rect, meta.pivot, meta.pixelsPerUnit);
}

// The unchecked cast in this and the following loaders relies on Read making one asset class for
// each kind, and on the kind being part of the cache key. A null result passes through as null.
std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path)
{
    return std::static_pointer_cast<Sprite>(Load(path, AssetKind::Sprite));
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path)
{
    return std::static_pointer_cast<Texture>(Load(path, AssetKind::Texture));
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path)
{
    return std::static_pointer_cast<TextAsset>(Load(path, AssetKind::Text));
}

std::shared_ptr<TextAsset> Resources::LoadBytes(std::string_view path)
{
    return std::static_pointer_cast<TextAsset>(Load(path, AssetKind::Bytes));
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path)
{
    return std::static_pointer_cast<Template>(Load(path, AssetKind::Template));
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path)
{
    return std::static_pointer_cast<AudioClip>(Load(path, AssetKind::AudioClip));
}

std::vector<ResourceEntry> Resources::List(std::string_view folder, std::optional<AssetKind> kind) const
{
    // Makes "UI/" mean the same as "UI", which IsValid would otherwise reject for its empty last
    // segment. A lone "/" becomes empty and lists everything.
    while (folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    std::vector<ResourceEntry> entries;
    if (!folder.empty() && !ResourcePath::IsValid(folder)) {
        return entries;
    }
    std::filesystem::path root = folder.empty() ? m_folder : m_folder / std::string(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        return entries;
    }
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // An error while stepping ends the walk and keeps the entries found so far, rather than
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::string fileName = it->path().filename().string();
        if (it->is_directory(ec) && fileName.starts_with('.')) {
            // Nothing inside a hidden folder is listed, however its files are named.
            it.disable_recursion_pending();
            continue;
        }
        auto cls = ResourcePath::Classify(fileName);
        if (!cls || !it->is_regular_file(ec) || (kind && !ResourcePath::Serves(cls->kind, *kind))) {
            continue;
        }
        // Taken from the content folder and not from the listed one, so the path can be passed to
        // Load as it is. A file directly in the content folder gives ".", which is left out of its
        // path.
        std::string relative = it->path().parent_path().lexically_relative(m_folder).generic_string();
        std::string path = relative == "." ? std::string(cls->name) : relative + "/" + std::string(cls->name);
        // The kind asked for wins over the file's own, so pictures listed for Texture are entered
        // as textures.
        entries.push_back({kind.value_or(cls->kind), std::string(cls->name), std::move(path), it->path(), nullptr});
    }
    // Path and kind come first so that duplicates end up side by side, then the extension rank
    // puts the preferred file in front. The unique step below needs both, as it compares
    // neighbours and keeps the first.
    std::sort(entries.begin(), entries.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
        if (a.path != b.path) {
            return a.path < b.path;
        }
        if (a.kind != b.kind) {
            return a.kind < b.kind;
        }
        return ExtensionRank(a.kind, a.file.filename().string()) < ExtensionRank(b.kind, b.file.filename().string());
    });
    // Of two files that give the same resource ("a.txt" and "a.xml"), the one a load finds is listed.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const ResourceEntry& a, const ResourceEntry& b) {
                                  return a.path == b.path && a.kind == b.kind;
                              }),
                  entries.end());
    return entries;
}

std::vector<ResourceEntry> Resources::LoadAll(std::string_view folder, std::optional<AssetKind> kind)
{
    std::vector<ResourceEntry> entries = List(folder, kind);
    std::vector<ResourceEntry> loaded;
    for (auto& e : entries) {
        e.asset = Load(e.path, e.kind);
        if (e.asset != nullptr) {
            loaded.push_back(std::move(e));
        }
    }
    return loaded;
}

// The pointer is only compared, never followed. Null matches nothing, because Load stores no null
// assets.
bool Resources::UnloadAsset(const Asset* asset)
{
    size_t before = m_cache.size();
    std::erase_if(m_cache, [asset](const auto& entry) { return entry.second.get() == asset; });
    return m_cache.size() != before;
}

// A use count of 1 means the cache holds the last reference. Take a sprite and its texture that
// nobody else holds: the texture counts 2 until the sprite's entry is erased, so if it was passed
// first, it goes in the next round, and the result is 2.
int Resources::UnloadUnusedAssets()
{
    int dropped = 0;
    // Dropping a sprite can leave its texture used only by the cache, so repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            if (it->second.use_count() == 1 || IsGone(*it->second, it->first.second)) {
                it = m_cache.erase(it);
                ++dropped;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

} // namespace engine
