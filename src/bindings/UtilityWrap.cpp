#include "bindings/UtilityWrap.h"

#include "engine/core/GameObject.h"
#include "engine/lua/LuaStub.h"
#include "framework/AnimationComponent.h"
#include "framework/Utility.h"

using namespace engine;

namespace {

// The entries follow the library's order; the families built later take their places among them.
const LuaMethodEntry kMethods[] = {
    {"AddChild", LuaMethod<+[](GameObject* parent) { return Utility::AddChild(parent); },
                           +[](GameObject* parent, const std::string& path) {
                               return Utility::AddChild(parent, std::string_view(path));
                           },
                           +[](GameObject* parent, GameObject* prefab) {
                               return Utility::AddChild(parent, static_cast<const GameObject*>(prefab));
                           }>},
    {"SetObjectChild", LuaMethod<&Utility::SetObjectChild>},
    {"CreateSprite", LuaMethod<+[](const std::string& filePath) { return Utility::CreateSprite(filePath).get(); }>},
    {"CreateTexture", LuaMethod<+[](const std::string& filePath) { return Utility::CreateTexture(filePath).get(); }>},
    {"AddAnimationObject", LuaMethod<&Utility::AddAnimationObject>},
    {"AddMagicAnimationObject",
     LuaMethod<+[](GameObject* parent, const std::string& directory, const std::string& animString, bool isLoop) {
         return Utility::AddMagicAnimationObject(parent, directory, animString, isLoop);
     },
               +[](const std::string& sequeue, Vector3 position, bool isLoop) {
                   return Utility::AddMagicAnimationObject(sequeue, position, isLoop);
               }>},
    {"PlayAnimation", LuaMethod<&Utility::PlayAnimation>},
    {"GetMousePointToUIPoint", LuaMethod<&Utility::GetMousePointToUIPoint>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void UtilityWrap::Register(lua_State* L)
{
    LuaRegister<Utility>(L, "Utility", kMethods);
}
