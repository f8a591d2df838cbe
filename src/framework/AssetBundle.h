#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A resource pack: named textures and sprites in one block of bytes, kept as a raw byte resource (a ".bytes" file)
// and opened from memory. All integers are little-endian and unsigned, floats are IEEE single precision, offsets
// count from the start of the pack.
//
//     head, 16 bytes
//       0   5  the signature "TXPAK" (ResourcesManager::AssetBundleHead)
//       5   1  version: 1
//       6   2  reserved: 0
//       8   4  entry count N
//       12  4  offset of the entry table
//     entry table: N entries of 16 bytes
//       0   1  kind: 1 texture, 2 sprite
//       1   1  reserved: 0
//       2   2  name length L, 1 or more
//       4   4  offset of the name: L bytes of UTF-8
//       8   4  offset of the data
//       12  4  size of the data
//     texture data: 12 + W x H x 4 bytes
//       0   4  width W, 1 to 16384
//       4   4  height H, 1 to 16384
//       8   4  wrap mode: 0 repeat, 1 clamp
//       12     W x H pixels of RGBA8, the bottom row first (as textures store them)
//     sprite data: 32 bytes
//       0   4  index of its texture's entry
//       4   16 the rectangle of the texture: x, y, width, height (positive size, inside the texture)
//       20  8  the pivot, 0..1 of the rectangle from its lower-left corner
//       28  4  pixels per world unit, positive
//
// Every count, offset and size is checked against the bytes when the pack is opened, so a pack that opens can
// only give sound assets. Names need not be unique: a lookup takes the first entry of the kind with the name.
class AssetBundle
{
public:
    static constexpr std::string_view kSignature = "TXPAK";
    static constexpr uint8_t kVersion = 1;
    static constexpr size_t kHeadSize = 16;
    static constexpr size_t kEntrySize = 16;
    static constexpr size_t kTextureHeadSize = 12;
    static constexpr size_t kSpriteDataSize = 32;
    static constexpr uint32_t kMaxSide = 16384;

    enum class Kind : uint8_t
    {
        Texture = 1,
        Sprite = 2,
    };

    // The pack in `bytes` (copied); null with one error line naming `name` and the place when they are not one.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string name);
    // What is wrong with the bytes as a pack, or an empty text.
    static std::string Validate(std::span<const uint8_t> bytes);

    const std::string& GetName() const { return m_name; }
    // Whether an asset of any kind has the name.
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // The first asset of the kind with the name, made once per entry (a sprite shares its entry's texture); null
    // when there is none or the pack was unloaded.
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view assetName);
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view assetName);
    // Every sprite, in entry order.
    std::vector<std::shared_ptr<engine::Sprite>> LoadAllSprites();

    // Closes the pack: its bytes go. The assets made from it stay with their holders, unless
    // `unloadAllLoadedObjects`, which destroys them.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return m_unloaded; }

private:
    struct Entry
    {
        Kind kind;
        std::string name;
        size_t dataOffset;
        size_t dataSize;
        std::shared_ptr<engine::Asset> loaded;
    };

    AssetBundle() = default;
    std::shared_ptr<engine::Texture> TextureAt(size_t index);
    std::shared_ptr<engine::Sprite> SpriteAt(size_t index);
    long FindEntry(Kind kind, std::string_view assetName) const;

    std::string m_name;
    std::vector<uint8_t> m_bytes;
    std::vector<Entry> m_entries;
    bool m_unloaded = false;
};

// Writes resource packs, for tests and content tools.
class AssetBundleWriter
{
public:
    // Returns the entry index that sprites name.
    size_t AddTexture(std::string name, const engine::Texture& texture);
    size_t AddSprite(std::string name, size_t textureIndex, engine::Rect rect, engine::Vector2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 1.0f);
    std::vector<uint8_t> Write() const;

private:
    struct Item
    {
        AssetBundle::Kind kind;
        std::string name;
        std::vector<uint8_t> data;
    };
    std::vector<Item> m_items;
};
