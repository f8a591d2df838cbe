/*
 * Reads and writes packs of textures and sprites: a head, a table of entries, then names and data,
 * with numbers stored lowest byte first. LoadFromMemory copies the bytes only after Validate has
 * found no error, and the later readers index into that copy without range checks, so what they
 * read has to be covered by Validate. Objects are built on first request and kept in their entry,
 * a sprite getting its texture through TextureAt. After Unload the single loads return null.
 * AssetBundleWriter collects items and lays them out in the same format.
 */
#include "framework/AssetBundle.h"

#include "engine/core/Log.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Joins single bytes, which works at any alignment: 0x34 followed by 0x12 gives 0x1234. The caller
// makes sure that both bytes exist.
uint16_t U16At(std::span<const uint8_t> b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t U32At(std::span<const uint8_t> b, size_t at)
{
    // Each byte is widened to unsigned before its shift, since a high byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

float F32At(std::span<const uint8_t> b, size_t at)
{
    return std::bit_cast<float>(U32At(b, at));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void PutF32(std::vector<uint8_t>& out, float v)
{
    PutU32(out, std::bit_cast<uint32_t>(v));
}

// Whether [offset, offset + size) lies inside a block of `total` bytes, without overflow.
bool Fits(uint64_t offset, uint64_t size, size_t total)
{
    // Subtracting instead of adding avoids a sum that could wrap, and the first test keeps the
    // subtraction from going below zero. With a total of 100, offset 90 and size 20 fail because
    // 20 is more than 10; offset 100 with size 0 fits.
    return offset <= total && size <= total - offset;
}

std::string Place(size_t entry)
{
    return "entry " + std::to_string(entry) + ": ";
}

struct TextureHead
{
    uint32_t width;
    uint32_t height;
    uint32_t wrap;
};

TextureHead ReadTextureHead(std::span<const uint8_t> b, size_t at)
{
    return {U32At(b, at), U32At(b, at + 4), U32At(b, at + 8)};
}

// Returns the problem as text, or an empty text for a good texture. The caller must have checked
// that the block lies inside the pack, because the head is read from it here.
std::string CheckTexture(std::span<const uint8_t> b, size_t offset, size_t size)
{
    if (size < AssetBundle::kTextureHeadSize) {
        return "a texture of " + std::to_string(size) + " bytes is shorter than its head";
    }
    TextureHead head = ReadTextureHead(b, offset);
    if (head.width == 0 || head.height == 0 || head.width > AssetBundle::kMaxSide ||
        head.height > AssetBundle::kMaxSide) {
        return "the texture size " + std::to_string(head.width) + " x " + std::to_string(head.height) +
               " is outside 1 to " + std::to_string(AssetBundle::kMaxSide);
    }
    if (head.wrap > 1) {
        return "the wrap mode " + std::to_string(head.wrap) + " is unknown";
    }
    // The product is formed in 64 bits so that it cannot wrap to a small number. A 2 x 3 texture
    // needs 24 pixel bytes, and the data must hold exactly that many, which TextureAt relies on
    // when it copies.
    const uint64_t pixelBytes = uint64_t{head.width} * head.height * 4;
    if (size - AssetBundle::kTextureHeadSize != pixelBytes) {
        return "a texture of " + std::to_string(head.width) + " x " + std::to_string(head.height) + " needs " +
               std::to_string(pixelBytes) + " pixel bytes, its data holds " +
               std::to_string(size - AssetBundle::kTextureHeadSize);
    }
    return {};
}

} // namespace

// Returns the first problem found, or an empty text. The order matters: each check makes the reads
// after it valid, from the head to the table to the single entries.
std::string AssetBundle::Validate(std::span<const uint8_t> bytes)
{
    // Has to come first, since the reads of the head below go up to byte 15.
    if (bytes.size() < kHeadSize) {
        return "the pack has " + std::to_string(bytes.size()) + " bytes, fewer than its " + std::to_string(kHeadSize) +
               "-byte head";
    }
    if (std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        return "the signature is not " + std::string(kSignature);
    }
    if (bytes[5] != kVersion) {
        return "the version " + std::to_string(bytes[5]) + " is not " + std::to_string(kVersion);
    }
    const uint32_t count = U32At(bytes, 8);
    const uint32_t table = U32At(bytes, 12);
    // The count is widened before the multiplication, so a huge count cannot wrap into a table
    // that seems to fit.
    if (!Fits(table, uint64_t{count} * kEntrySize, bytes.size())) {
        return "the entry table of " + std::to_string(count) + " entries at byte " + std::to_string(table) +
               " runs past the end of the pack (" + std::to_string(bytes.size()) + " bytes)";
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Within an entry the kind is at byte 0, the name length at 2, the name offset at 4, the
        // data offset at 8 and the data size at 12.
        const size_t at = table + size_t{i} * kEntrySize;
        const uint8_t kind = bytes[at];
        const uint16_t nameLength = U16At(bytes, at + 2);
        const uint32_t nameOffset = U32At(bytes, at + 4);
        const uint32_t dataOffset = U32At(bytes, at + 8);
        const uint32_t dataSize = U32At(bytes, at + 12);
        if (kind != static_cast<uint8_t>(Kind::Texture) && kind != static_cast<uint8_t>(Kind::Sprite)) {
            return Place(i) + "the kind " + std::to_string(kind) + " is unknown";
        }
        if (nameLength == 0) {
            return Place(i) + "the name is empty";
        }
        if (!Fits(nameOffset, nameLength, bytes.size())) {
            return Place(i) + "the name at byte " + std::to_string(nameOffset) + " runs past the end of the pack";
        }
        if (!Fits(dataOffset, dataSize, bytes.size())) {
            return Place(i) + "the data of " + std::to_string(dataSize) + " bytes at byte " +
                   std::to_string(dataOffset) + " runs past the end of the pack";
        }
        if (kind == static_cast<uint8_t>(Kind::Texture)) {
            if (std::string error = CheckTexture(bytes, dataOffset, dataSize); !error.empty()) {
                return Place(i) + error;
            }
            continue;
        }
        // The reads below take the texture index and seven floats, 4 + 7 * 4 = 32 bytes from the
        // data offset.
        if (dataSize != kSpriteDataSize) {
            return Place(i) + "a sprite's data is " + std::to_string(dataSize) + " bytes, not " +
                   std::to_string(kSpriteDataSize);
        }
        const uint32_t textureIndex = U32At(bytes, dataOffset);
        // Must precede the kind test, which uses the index to reach into the table.
        if (textureIndex >= count) {
            return Place(i) + "the texture entry " + std::to_string(textureIndex) + " does not exist";
        }
        const size_t textureAt = table + size_t{textureIndex} * kEntrySize;
        if (bytes[textureAt] != static_cast<uint8_t>(Kind::Texture)) {
            return Place(i) + "the entry " + std::to_string(textureIndex) + " is not a texture";
        }
        const uint32_t textureData = U32At(bytes, textureAt + 8);
        const uint32_t textureSize = U32At(bytes, textureAt + 12);
        // The texture entry may come later in the table: check it here before reading its head.
        if (!Fits(textureData, textureSize, bytes.size()) || !CheckTexture(bytes, textureData, textureSize).empty()) {
            return Place(i) + "the texture entry " + std::to_string(textureIndex) + " is not sound";
        }
        const TextureHead head = ReadTextureHead(bytes, textureData);
        float v[7];
        for (int k = 0; k < 7; ++k) {
            v[k] = F32At(bytes, dataOffset + 4 + 4 * static_cast<size_t>(k));
            // Comparisons with NaN are false, so a NaN would slip through the rectangle and
            // pixels-per-unit tests below. The pivot, v[4] and v[5], has no other check and may
            // lie outside the rectangle.
            if (!std::isfinite(v[k])) {
                return Place(i) + "a sprite value is not a finite number";
            }
        }
        const float x = v[0], y = v[1], w = v[2], h = v[3];
        // The far edge may touch the texture's border: in a texture 64 wide, x 48 with width 16 is
        // accepted and width 17 is not.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > static_cast<float>(head.width) ||
            y + h > static_cast<float>(head.height)) {
            return Place(i) + "the sprite's rectangle lies outside its " + std::to_string(head.width) + " x " +
                   std::to_string(head.height) + " texture";
        }
        if (v[6] <= 0) {
            return Place(i) + "the pixels per unit are not positive";
        }
    }
    return {};
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string name)
{
    if (std::string error = Validate(bytes); !error.empty()) {
        engine::Log::Error("Resource pack rejected: " + name + ": " + error);
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_name = std::move(name);
    // The bundle owns its copy, so the caller's buffer may go away after this call.
    bundle->m_bytes.assign(bytes.begin(), bytes.end());
    const std::span<const uint8_t> b = bundle->m_bytes;
    const uint32_t count = U32At(b, 8);
    const uint32_t table = U32At(b, 12);
    bundle->m_entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = table + size_t{i} * kEntrySize;
        const uint32_t nameOffset = U32At(b, at + 4);
        // Names have no terminating zero in the pack, so the text is built from its offset and
        // length. The data stays in m_bytes and is decoded on demand.
        Entry entry{static_cast<Kind>(b[at]),
                    std::string(reinterpret_cast<const char*>(b.data()) + nameOffset, U16At(b, at + 2)),
                    U32At(b, at + 8), U32At(b, at + 12), nullptr};
        bundle->m_entries.push_back(std::move(entry));
    }
    return bundle;
}

// Looks at the name alone, so a match does not tell whether LoadSprite or LoadTexture will find
// it.
bool AssetBundle::Contains(std::string_view assetName) const
{
    for (const Entry& e : m_entries) {
        if (e.name == assetName) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const Entry& e : m_entries) {
        names.push_back(e.name);
    }
    return names;
}

// The kind is part of the search, so a texture and a sprite may share a name. Among entries of the
// same kind and name the first one wins, and -1 means none.
long AssetBundle::FindEntry(Kind kind, std::string_view assetName) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].kind == kind && m_entries[i].name == assetName) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// `index` must be a texture entry: the cast of the kept object is not checked, and the data is
// read as a texture.
std::shared_ptr<engine::Texture> AssetBundle::TextureAt(size_t index)
{
    Entry& e = m_entries[index];
    // A kept object that was destroyed elsewhere does not count, and the texture is built again
    // from the bytes.
    if (auto loaded = std::static_pointer_cast<engine::Texture>(e.loaded); loaded && !loaded->IsDestroyed()) {
        return loaded;
    }
    // Unload has emptied m_bytes, so nothing can be decoded any more.
    if (m_unloaded) {
        return nullptr;
    }
    const std::span<const uint8_t> b = m_bytes;
    const TextureHead head = ReadTextureHead(b, e.dataOffset);
    auto texture = engine::Texture::Create(static_cast<int>(head.width), static_cast<int>(head.height), e.name);
    std::vector<engine::Color32> pixels(size_t{head.width} * head.height);
    std::memcpy(pixels.data(), b.data() + e.dataOffset + kTextureHeadSize, pixels.size() * 4);
    texture->SetPixels32(std::move(pixels));
    texture->SetWrapMode(head.wrap == 1 ? engine::TextureWrapMode::Clamp : engine::TextureWrapMode::Repeat);
    texture->Apply();
    e.loaded = texture;
    return texture;
}

std::shared_ptr<engine::Sprite> AssetBundle::SpriteAt(size_t index)
{
    Entry& e = m_entries[index];
    if (auto loaded = std::static_pointer_cast<engine::Sprite>(e.loaded); loaded && !loaded->IsDestroyed()) {
        return loaded;
    }
    if (m_unloaded) {
        return nullptr;
    }
    const std::span<const uint8_t> b = m_bytes;
    // Validate made sure that this index names a texture entry. Sprites cut from the same entry
    // share one texture object as long as it is kept.
    auto texture = TextureAt(U32At(b, e.dataOffset));
    // Skips the texture index. Counted from here, the rectangle is at bytes 0 to 15, the pivot at
    // 16 and 20, and the pixels per unit at 24.
    const size_t at = e.dataOffset + 4;
    const engine::Rect rect{F32At(b, at), F32At(b, at + 4), F32At(b, at + 8), F32At(b, at + 12)};
    const engine::Vector2 pivot{F32At(b, at + 16), F32At(b, at + 20)};
    auto sprite = engine::Sprite::Create(std::move(texture), rect, pivot, F32At(b, at + 24));
    sprite->SetName(e.name);
    e.loaded = sprite;
    return sprite;
}

std::shared_ptr<engine::Sprite> AssetBundle::LoadSprite(std::string_view assetName)
{
    long i = FindEntry(Kind::Sprite, assetName);
    return i < 0 ? nullptr : SpriteAt(static_cast<size_t>(i));
}

std::shared_ptr<engine::Texture> AssetBundle::LoadTexture(std::string_view assetName)
{
    long i = FindEntry(Kind::Texture, assetName);
    return i < 0 ? nullptr : TextureAt(static_cast<size_t>(i));
}

std::vector<std::shared_ptr<engine::Sprite>> AssetBundle::LoadAllSprites()
{
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].kind == Kind::Sprite) {
            // SpriteAt gives null after Unload, so the list is then empty.
            if (auto s = SpriteAt(i)) {
                sprites.push_back(std::move(s));
            }
        }
    }
    return sprites;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    m_unloaded = true;
    m_bytes.clear();
    // clear() alone keeps the capacity; this asks for the memory back. The entries and their names
    // stay, so Contains and GetAllAssetNames still answer.
    m_bytes.shrink_to_fit();
    for (Entry& e : m_entries) {
        if (unloadAllLoadedObjects && e.loaded != nullptr) {
            // The object is destroyed while the entry still holds it, and the reference is dropped
            // afterwards. Without the flag only the bundle's references go, and objects held by
            // others live on.
            engine::Object::DestroyImmediate(e.loaded.get());
        }
        e.loaded.reset();
    }
}

// The returned index is the texture's place in the entry table, because Write keeps the order of
// adding. AddSprite takes it as its textureIndex.
size_t AssetBundleWriter::AddTexture(std::string name, const engine::Texture& texture)
{
    Item item{AssetBundle::Kind::Texture, std::move(name), {}};
    PutU32(item.data, static_cast<uint32_t>(texture.GetWidth()));
    PutU32(item.data, static_cast<uint32_t>(texture.GetHeight()));
    PutU32(item.data, texture.GetWrapMode() == engine::TextureWrapMode::Clamp ? 1u : 0u);
    std::span<const uint8_t> raw = texture.GetRawData();
    item.data.insert(item.data.end(), raw.begin(), raw.end());
    m_items.push_back(std::move(item));
    return m_items.size() - 1;
}

size_t AssetBundleWriter::AddSprite(std::string name, size_t textureIndex, engine::Rect rect, engine::Vector2 pivot,
                                    float pixelsPerUnit)
{
    Item item{AssetBundle::Kind::Sprite, std::move(name), {}};
    PutU32(item.data, static_cast<uint32_t>(textureIndex));
    // The order is part of the format: Validate and SpriteAt read the seven values by position.
    for (float v : {rect.x, rect.y, rect.width, rect.height, pivot.x, pivot.y, pixelsPerUnit}) {
        PutF32(item.data, v);
    }
    m_items.push_back(std::move(item));
    return m_items.size() - 1;
}

std::vector<uint8_t> AssetBundleWriter::Write() const
{
    // The head, the entry table, then each entry's name and data.
    std::vector<uint8_t> out(AssetBundle::kSignature.begin(), AssetBundle::kSignature.end());
    out.push_back(AssetBundle::kVersion);
    // Two zero bytes fill the head up to byte 8, where the count is read; the table offset follows
    // at 12.
    PutU16(out, 0);
    PutU32(out, static_cast<uint32_t>(m_items.size()));
    PutU32(out, static_cast<uint32_t>(AssetBundle::kHeadSize));
    // `at` runs through the places where names and data will land. With two items the first name
    // starts at 16 + 2 * 16 = 48; a name of 1 byte puts its data at 49, and 32 bytes of data put
    // the next name at 81.
    size_t at = AssetBundle::kHeadSize + m_items.size() * AssetBundle::kEntrySize;
    for (const Item& item : m_items) {
        out.push_back(static_cast<uint8_t>(item.kind));
        out.push_back(0);
        PutU16(out, static_cast<uint16_t>(item.name.size()));
        PutU32(out, static_cast<uint32_t>(at));
        PutU32(out, static_cast<uint32_t>(at + item.name.size()));
        PutU32(out, static_cast<uint32_t>(item.data.size()));
        at += item.name.size() + item.data.size();
    }
    // Must append in the same order as the loop above counted, name before data, or the offsets in
    // the table would point to the wrong bytes.
    for (const Item& item : m_items) {
        out.insert(out.end(), item.name.begin(), item.name.end());
        out.insert(out.end(), item.data.begin(), item.data.end());
    }
    return out;
}
