/*
 * Makes ResourcesManager callable from Lua, adapting its results to values a script can hold.
 * Loads that may yield different kinds of asset take an optional type object and go through
 * Pushed, which picks the Lua form from what was actually found. Register binds the singleton base
 * first, then the class that names it as its base.
 */
#include "bindings/ResourcesManagerWrap.h"

#include "bindings/SingletonBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaStub.h"
#include "framework/ResourcesManager.h"

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

using R = ResourcesManager;

// A type object the scripts pass; none reads as the general object type.
const LuaType& TypeOrObject(const LuaType* type)
{
    return type != nullptr ? *type : LuaTypeOf<Object>();
}

// The result by its own kind: a sprite or a texture as an engine object, a text as a string, or nil.
Value Pushed(const ResourcesManager::PakResource& found)
{
    // Text is tested first, and by presence: an empty text still reaches the script as a string
    // and not as nil.
    if (found.text) {
        return Value(*found.text);
    }
    // dynamic_cast on a null pointer gives null, so a missing asset falls through both casts to
    // nil.
    if (auto* sprite = dynamic_cast<Sprite*>(found.asset.get())) {
        return Value(sprite);
    }
    if (auto* texture = dynamic_cast<Texture*>(found.asset.get())) {
        return Value(texture);
    }
    return {};
}

std::shared_ptr<Asset> Load(R& r, const std::string& path)
{
    return r.Load(path);
}

Value LoadText(R& r, const std::string& path)
{
    auto text = r.LoadText(path);
    // A script can tell a missing text, which is nil, from an empty one.
    return text ? Value(*text) : Value();
}

bool IsResourcesExist(R&, const std::string&)
{
    Log::Error("IsResourcesExist Error");
    return false;
}

bool IsAssetBundle(R&, const std::vector<double>& numbers)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(numbers.size());
    for (double n : numbers) {
        // The cast to a byte keeps the low 8 bits of the integer: 300 becomes 44 and -1 becomes
        // 255.
        bytes.push_back(static_cast<uint8_t>(LuaToInteger<int>(n)));
    }
    return ResourcesManager::IsAssetBundle(bytes);
}

Value LoadFromPak(R& r, const std::string& path, const LuaType* type)
{
    return Pushed(r.LoadFromPak(path, TypeOrObject(type)));
}

Value GetPicture(R& r, const std::string& path, const LuaType* type)
{
    // Wrapped as a find without text, so the result is a sprite, a texture or nil.
    return Pushed({r.GetPicture(path, TypeOrObject(type)), std::nullopt});
}

void UnloadAsset(R& r, Object* obj)
{
    r.UnloadAsset(obj);
}

const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](R& r) { r.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](R& r) { r.UnInitialize(); }>},
    {"Load", LuaMethod<&Load>},
    {"LoadText", LuaMethod<&LoadText>},
    {"LoadUIView", LuaMethod<&R::LoadUIView>},
    {"UnloadAsset", LuaMethod<&UnloadAsset>},
    {"UnloadUnusedAssets", LuaMethod<&R::UnloadUnusedAssets>},
    {"IsResourcesExist", LuaMethod<&IsResourcesExist>},
    {"IsAssetBundle", LuaMethod<&IsAssetBundle>},
    {"LoadFromPak", LuaMethod<&LoadFromPak>},
    {"GetPicture", LuaMethod<&GetPicture>},
    {"New", LuaNew<LuaCtor<R>>},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void ResourcesManagerWrap::Register(lua_State* L)
{
    SingletonBinding<R>::Register(L);
    LuaRegister<R, Singleton<R>>(L, "ResourcesManager", kMethods);
}
