/*
 * Holds the host side of the texture ownership shapes and binds them together with a small Texture
 * library. Make hands out a new texture and leaves only a weak watch behind, while Keep stores a
 * shared owner in Kept.
 */
#include "engine/lua/shapes/AssetHandles.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

std::shared_ptr<Texture> AssetHandles::Make(int width, int height)
{
    auto texture = Texture::Create(width, height, "made");
    // Only a weak pointer is stored, so watching the texture does not prolong its life.
    LastMade() = texture;
    return texture;
}

std::weak_ptr<Texture>& AssetHandles::LastMade()
{
    static std::weak_ptr<Texture> last;
    return last;
}

// This owner lasts for the whole process, so a kept texture stays alive until the slot is replaced
// or reset.
std::shared_ptr<Texture>& AssetHandles::Kept()
{
    static std::shared_ptr<Texture> kept;
    return kept;
}

namespace {
using T = AssetHandles;

const LuaMethodEntry kMethods[] = {
    {"Make", LuaMethod<&T::Make>},
    {"MakeAsValue", LuaMethod<&T::MakeAsValue>},
    {"SharedWidth", LuaMethod<&T::SharedWidth>},
    {"PlainWidth", LuaMethod<&T::PlainWidth>},
    {"Keep", LuaMethod<&T::Keep>},
    {"KeptPlain", LuaMethod<&T::KeptPlain>},
    {"New", LuaNoConstructor},
};
const LuaMethodEntry kTextureMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kTextureFields[] = {
    {"width", LuaGetter<&Texture::GetWidth>},
    {"height", LuaGetter<&Texture::GetHeight>},
};
} // namespace

void RegisterAssetHandles(lua_State* L)
{
    LuaSetBase<Asset, Object>();
    LuaRegister<Texture, Asset>(L, "Texture", kTextureMethods, kTextureFields);
    LuaRegister<T>(L, "AssetHandles", kMethods);
}
