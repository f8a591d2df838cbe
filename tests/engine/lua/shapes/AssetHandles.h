#pragma once

#include "engine/lua/Value.h"
#include "engine/resources/Texture.h"

#include <memory>

struct lua_State;

// Static members that hand textures to scripts and take them back, to show how scripts hold assets.
class AssetHandles
{
public:
    // A new texture that no one but the script it is returned to holds; LastMade() watches it.
    static std::shared_ptr<engine::Texture> Make(int width, int height);
    static std::weak_ptr<engine::Texture>& LastMade();
    // The same, wrapped in a value from a plain pointer after which the host lets its owner go.
    static engine::Value MakeAsValue(int width, int height) { return engine::Value(Make(width, height).get()); }

    // The width of a texture taken as a shared owner or as a plain pointer; -1 for none (or destroyed).
    static int SharedWidth(std::shared_ptr<engine::Texture> texture) { return texture ? texture->GetWidth() : -1; }
    static int PlainWidth(engine::Texture* texture) { return texture != nullptr ? texture->GetWidth() : -1; }

    // A texture the host keeps as a shared owner, as a component field would.
    static void Keep(std::shared_ptr<engine::Texture> texture) { Kept() = std::move(texture); }
    static std::shared_ptr<engine::Texture>& Kept();
    // The kept texture handed out as a plain pointer.
    static engine::Texture* KeptPlain() { return Kept().get(); }
};

void RegisterAssetHandles(lua_State* L);
