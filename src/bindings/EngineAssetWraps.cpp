#include "bindings/EngineAssetWraps.h"

#include "engine/lua/LuaStub.h"
#include "engine/resources/Sprite.h"

using namespace engine;

namespace {

const LuaMethodEntry kSpriteMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kSpriteFields[] = {
    {"pivot", LuaGetter<&Sprite::GetPivot>},
    {"pixelsPerUnit", LuaGetter<&Sprite::GetPixelsPerUnit>},
    {"width", LuaGetter<+[](Sprite& s) { return s.GetRect().width; }>},
    {"height", LuaGetter<+[](Sprite& s) { return s.GetRect().height; }>},
};

} // namespace

void SpriteWrap::Register(lua_State* L)
{
    // Assets have no library of their own: sprites find the root object's members through them.
    LuaSetBase<Asset, Object>();
    LuaRegister<Sprite, Asset>(L, "Sprite", kSpriteMethods, kSpriteFields);
}
