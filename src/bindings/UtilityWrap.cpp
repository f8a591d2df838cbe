#include "bindings/UtilityWrap.h"

#include "engine/core/GameObject.h"
#include "engine/lua/LuaStub.h"
#include "framework/AnimationComponent.h"
#include "framework/Utility.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using namespace engine;

namespace {

bool PointInPolygon(Vector2 p, const std::vector<Vector2>& ptPolygon)
{
    return Utility::PointInPolygon(p, ptPolygon);
}

Vector3 GetMapPosition(Vector3 pos)
{
    return Utility::GetMapPosition(pos);
}

// The digests of a text or of a table of numbers read as bytes.
std::string MD5OfText(const std::string& str)
{
    return Utility::GetMD5Hash(std::string_view(str));
}
std::string MD5OfBytes(const std::vector<uint8_t>& buff)
{
    return Utility::GetMD5Hash(std::span<const uint8_t>(buff));
}
std::vector<uint8_t> MD5BytesOfText(const std::string& str)
{
    return Utility::GetMD5HashBytes(std::string_view(str));
}
std::vector<uint8_t> MD5BytesOfBytes(const std::vector<uint8_t>& buff)
{
    return Utility::GetMD5HashBytes(std::span<const uint8_t>(buff));
}

void DeleteFolder(const std::string& dir)
{
    Utility::DeleteFolder(dir);
}
void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath)
{
    Utility::CopyDirectory(sourcePath, destinationPath);
}

// In the order of the class's members; the families of later parts insert their members in their places.
const LuaMethodEntry kMethods[] = {
    {"GetIPAddress", LuaMethod<&Utility::GetIPAddress>},
    {"PointInRect", LuaMethod<&Utility::PointInRect>},
    {"PointInPolygon", LuaMethod<&PointInPolygon>},
    {"GetPoint", LuaMethod<&Utility::GetPoint>},
    {"StringToVector3", LuaMethod<&Utility::StringToVector3>},
    {"AddChild", LuaMethod<+[](GameObject* parent) { return Utility::AddChild(parent); },
                           +[](GameObject* parent, const std::string& path) {
                               return Utility::AddChild(parent, std::string_view(path));
                           },
                           +[](GameObject* parent, GameObject* prefab) {
                               return Utility::AddChild(parent, static_cast<const GameObject*>(prefab));
                           }>},
    {"SetObjectChild", LuaMethod<&Utility::SetObjectChild>},
    {"CreateSprite", LuaMethod<+[](const std::string& filePath) { return Utility::CreateSprite(filePath); }>},
    {"CreateTexture", LuaMethod<+[](const std::string& filePath) { return Utility::CreateTexture(filePath); }>},
    {"AddAnimationObject", LuaMethod<&Utility::AddAnimationObject>},
    {"AddMagicAnimationObject",
     LuaMethod<+[](GameObject* parent, const std::string& directory, const std::string& animString, bool isLoop) {
         return Utility::AddMagicAnimationObject(parent, directory, animString, isLoop);
     },
               +[](const std::string& sequeue, Vector3 position, bool isLoop) {
                   return Utility::AddMagicAnimationObject(sequeue, position, isLoop);
               }>},
    {"PlayAnimation", LuaMethod<&Utility::PlayAnimation>},
    {"GetMapPosition", LuaMethod<&GetMapPosition>},
    {"RandomInt", LuaMethod<&Utility::RandomInt>},
    {"RandomFloat", LuaMethod<&Utility::RandomFloat>},
    {"Random", LuaMethod<&Utility::Random>},
    {"GetStringLength", LuaMethod<&Utility::GetStringLength>},
    {"GetSubString", LuaMethod<&Utility::GetSubString>},
    {"StringCompare", LuaMethod<&Utility::StringCompare>},
    {"GetDataInt", LuaMethod<&Utility::GetDataInt>},
    {"GetStringIsNullOrEmpty", LuaMethod<&Utility::GetStringIsNullOrEmpty>},
    {"GetMousePointToUIPoint", LuaMethod<&Utility::GetMousePointToUIPoint>},
    {"GetCirclePoint", LuaMethod<&Utility::GetCirclePoint>},
    {"GetMD5Hash", LuaMethod<&MD5OfText, &MD5OfBytes>},
    {"GetMD5HashBytes", LuaMethod<&MD5BytesOfText, &MD5BytesOfBytes>},
    {"DeleteFolder", LuaMethod<&DeleteFolder>},
    {"CopyDirectory", LuaMethod<&CopyDirectory>},
    {"MathMod", LuaMethod<&Utility::MathMod>},
    {"GetLuaTableCount", LuaMethod<&Utility::GetLuaTableCount>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void UtilityWrap::Register(lua_State* L)
{
    LuaRegister<Utility>(L, "Utility", kMethods);
}
