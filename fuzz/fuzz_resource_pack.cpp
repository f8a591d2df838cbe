// Opens arbitrary bytes as a resource pack: no input may crash the reader, read out of bounds, or give an asset
// that is not sound (a sprite outside its texture, a texture whose pixels do not match its size).
#include "engine/core/Log.h"
#include "framework/AssetBundle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool sound)
{
    if (!sound) {
        std::abort();
    }
}

bool SoundTexture(const engine::Texture& t)
{
    return t.GetWidth() > 0 && t.GetHeight() > 0 &&
           t.GetPixels32().size() == static_cast<size_t>(t.GetWidth()) * static_cast<size_t>(t.GetHeight());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::span<const uint8_t> bytes(data, size);
    auto pack = AssetBundle::LoadFromMemory(bytes, "fuzz.bytes");
    // Only bytes that begin with the signature open.
    Check(pack == nullptr || (size >= AssetBundle::kSignature.size() &&
                              std::equal(AssetBundle::kSignature.begin(), AssetBundle::kSignature.end(), data)));
    if (pack == nullptr) {
        return 0;
    }
    for (const std::string& name : pack->GetAllAssetNames()) {
        Check(pack->Contains(name));
        if (auto texture = pack->LoadTexture(name)) {
            Check(SoundTexture(*texture));
        }
    }
    for (const auto& sprite : pack->LoadAllSprites()) {
        const auto& texture = sprite->GetTexture();
        Check(texture != nullptr && SoundTexture(*texture));
        const engine::Rect r = sprite->GetRect();
        Check(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= texture->GetWidth() &&
              r.yMax() <= texture->GetHeight() && std::isfinite(sprite->GetPixelsPerUnit()) &&
              sprite->GetPixelsPerUnit() > 0);
    }
    pack->Unload(false);
    Check(pack->LoadAllSprites().empty());
    return 0;
}
