/*
 * Exposes the static helpers of Utility to Lua as one library. Most rows point straight at a
 * helper; where a helper has several forms or takes types a script cannot supply directly, a small
 * wrapper or lambda fixes one signature and forwards to it. Rows with several functions offer
 * several argument lists under one script name. Nothing is stored here, so the order of calls is
 * left to the helpers themselves.
 */
#include "bindings/UtilityWrap.h"

#include "bindings/OptionalFunction.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/lua/LuaStub.h"
#include "engine/resources/Texture.h"
#include "framework/AnimationComponent.h"
#include "framework/Utility.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// The parameter types tell the binding how to read the script's arguments, so the polygon is
// spelled out as a vector of points here.
bool PointInPolygon(Vector2 p, const std::vector<Vector2>& ptPolygon)
{
    return Utility::PointInPolygon(p, ptPolygon);
}

// Fixes the form that takes and returns a Vector3, so that the table row can name a single
// function.
Vector3 GetMapPosition(Vector3 pos)
{
    return Utility::GetMapPosition(pos);
}

// The digests of a text or of a table of numbers read as bytes.
std::string MD5OfText(const std::string& str)
{
    // The explicit view selects the text form of the helper. It carries the string's length, so a
    // zero byte inside a Lua string does not cut the input short.
    return Utility::GetMD5Hash(std::string_view(str));
}
std::string MD5OfBytes(const std::vector<uint8_t>& buff)
{
    // The span selects the byte form. An empty table becomes a span of length zero.
    return Utility::GetMD5Hash(std::span<const uint8_t>(buff));
}
// Differs from MD5OfText in the result: the script receives the digest as a list of byte values
// instead of a string.
std::vector<uint8_t> MD5BytesOfText(const std::string& str)
{
    return Utility::GetMD5HashBytes(std::string_view(str));
}
std::vector<uint8_t> MD5BytesOfBytes(const std::vector<uint8_t>& buff)
{
    return Utility::GetMD5HashBytes(std::span<const uint8_t>(buff));
}

// Returns nothing, so a script gets no value from which to learn the outcome.
void DeleteFolder(const std::string& dir)
{
    Utility::DeleteFolder(dir);
}
// Source comes first and destination second, both as plain path strings; as with DeleteFolder, no
// result goes back to the script.
void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath)
{
    Utility::CopyDirectory(sourcePath, destinationPath);
}

// The forms that end later with a Lua function take every further argument as the function's argument array.
using Args = const ParamArray&;

// Stops the tweens of one target. A value that is not an object, such as a number or nil, is
// ignored here and does not turn into the form without arguments, which the KillTween row offers
// separately.
void KillTweenOf(const Value& target)
{
    if (target.GetKind() == Value::Kind::Object) {
        Utility::KillTween(target.AsObject());
    }
}

// The longest TweenMove form. It is told from TweenMoveTimed by the sixth argument, which is a
// number for the ease here and the Lua function there; counting arguments would not do, because
// any number of extra ones may follow the function.
void TweenMoveEased(GameObject* go, float time, bool beIgnoreScale, Vector3 pos1, Vector3 pos2, int ease,
                    LuaFunction onComplete, Args args)
{
    Utility::TweenMove(go, time, beIgnoreScale, pos1, pos2, ease, std::move(onComplete), args.values);
}
// The same move without an ease, which leaves that choice to the helper.
void TweenMoveTimed(GameObject* go, float time, bool beIgnoreScale, Vector3 pos1, Vector3 pos2, LuaFunction onComplete,
                    Args args)
{
    Utility::TweenMove(go, time, beIgnoreScale, pos1, pos2, std::move(onComplete), args.values);
}
// Has no time or scale flag. The third argument separates it from TweenMoveTo: a second position
// here, the function there.
void TweenMoveBetween(GameObject* go, Vector3 pos1, Vector3 pos2, LuaFunction onComplete, Args args)
{
    Utility::TweenMove(go, pos1, pos2, std::move(onComplete), args.values);
}
// Takes only a destination, so the starting point is left to the helper.
void TweenMoveTo(GameObject* go, Vector3 dest, LuaFunction onComplete, Args args)
{
    Utility::TweenMove(go, dest, std::move(onComplete), args.values);
}

// The fades with a Lua function, by their member.
template <void (*Fade)(GameObject*, float, LuaFunction, std::vector<Value>)>
void FadeLua(GameObject* go, float time, LuaFunction onComplete, Args args)
{
    // The callback is moved, but args is a const reference, so its values are copied into the
    // by-value vector parameter of Fade. The template parameter spells out the full signature, so
    // naming an overloaded member in a row picks exactly the form that takes a Lua function.
    Fade(go, time, std::move(onComplete), args.values);
}

// In the order of the class's members; the families of later parts insert their members in their places.
const LuaMethodEntry kMethods[] = {
    {"GetIPAddress", LuaMethod<&Utility::GetIPAddress>},
    {"PointInRect", LuaMethod<&Utility::PointInRect>},
    {"PointInPolygon", LuaMethod<&PointInPolygon>},
    {"GetPoint", LuaMethod<&Utility::GetPoint>},
    {"StringToVector3", LuaMethod<&Utility::StringToVector3>},
    {"AddComponent", LuaMethod<+[](GameObject* go, const std::string& componentName) {
         // The component is chosen by its name as text, and the helper's result is passed back to
         // the script.
         return Utility::AddComponent(go, componentName);
     }>},
    {"AddChild", LuaMethod<+[](GameObject* parent) { return Utility::AddChild(parent); },
                           +[](GameObject* parent, const std::string& path) {
                               // Two forms take a parent and one more argument, so each states its
                               // type: a text view for a path here, a prefab pointer in the next
                               // one.
                               return Utility::AddChild(parent, std::string_view(path));
                           },
                           +[](GameObject* parent, GameObject* prefab) {
                               // The cast to a pointer to const names the prefab overload exactly,
                               // leaving no doubt between it and the path form.
                               return Utility::AddChild(parent, static_cast<const GameObject*>(prefab));
                           }>},
    {"SetObjectChild", LuaMethod<&Utility::SetObjectChild>},
    {"SetButtonPressedSprite", LuaMethod<&Utility::SetButtonPressedSprite>},
    {"AddChildButton", LuaMethod<&Utility::AddChildButton>},
    {"RemoveButton", LuaMethod<&Utility::RemoveButton>},
    {"SetButtonEnable", LuaMethod<&Utility::SetButtonEnable>},
    {"AddChildToggle", LuaMethod<&Utility::AddChildToggle>},
    {"RemoveToggle", LuaMethod<&Utility::RemoveToggle>},
    {"SetText", LuaMethod<&Utility::SetText>},
    {"GetText", LuaMethod<&Utility::GetText>},
    {"SetTextColor", LuaMethod<&Utility::SetTextColor>},
    {"ShowSingleWord", LuaMethod<&Utility::ShowSingleWord>},
    {"OnDialogCallback", LuaMethod<&Utility::OnDialogCallback>},
    {"SetGeneralFace", LuaMethod<&Utility::SetGeneralFace>},
    {"AlignText", LuaMethod<+[](const std::string& text) { return Utility::AlignText(text); }>},
    {"AddGeneralHP", LuaMethod<&Utility::AddGeneralHP>},
    {"ReduceGeneralMP", LuaMethod<&Utility::ReduceGeneralMP>},
    {"ReduceAddGeneralHP", LuaMethod<&Utility::ReduceAddGeneralHP>},
    {"GetWiseSkillName", LuaMethod<&Utility::GetWiseSkillName>},
    {"GetGeneralNameFromShortName", LuaMethod<&Utility::GetGeneralNameFromShortName>},
    {"GetGeneralShortName", LuaMethod<&Utility::GetGeneralShortName>},
    {"GetSprite", LuaMethod<+[](const std::string& path) { return Utility::GetSprite(path); }>},
    {"SetImage", LuaMethod<&Utility::SetImage>},
    {"SetSprite", LuaMethod<&Utility::SetSprite>},
    {"SetPlanTexture", LuaMethod<&Utility::SetPlanTexture>},
    {"CreateSprite", LuaMethod<+[](const std::string& filePath) { return Utility::CreateSprite(filePath); },
                               +[](const std::string& name, const std::string& spritePath) {
                                   // With two texts the first is the name and the second the path;
                                   // with one text, that text is the path.
                                   return Utility::CreateSprite(name, spritePath);
                               }>},
    {"GetSpriteSortingOrder", LuaMethod<&Utility::GetSpriteSortingOrder>},
    {"SetSpriteSortingOrder", LuaMethod<&Utility::SetSpriteSortingOrder>},
    {"SetSpriteFadeOutCS", LuaMethod<&Utility::SetSpriteFadeOutCS>},
    {"SetSpriteFadeOut", LuaMethod<&FadeLua<&Utility::SetSpriteFadeOut>>},
    {"SetImageFadeOut", LuaMethod<&FadeLua<&Utility::SetImageFadeOut>>},
    {"SetSpriteFadeInCS", LuaMethod<&Utility::SetSpriteFadeInCS>},
    {"SetSpriteFadeIn", LuaMethod<&FadeLua<&Utility::SetSpriteFadeIn>>},
    {"SetImageFadeIn", LuaMethod<&FadeLua<&Utility::SetImageFadeIn>>},
    {"SetImageColor", LuaMethod<&Utility::SetImageColor>},
    {"CreateTexture", LuaMethod<+[](const std::string& filePath) { return Utility::CreateTexture(filePath); }>},
    {"SetImageBlink", LuaMethod<&Utility::SetImageBlink>},
    {"GetSpriteSize", LuaMethod<&Utility::GetSpriteSize>},
    {"AddAnimationObject", LuaMethod<&Utility::AddAnimationObject>},
    {"AddMagicAnimationObject",
     LuaMethod<+[](GameObject* parent, const std::string& directory, const std::string& animString, bool isLoop) {
         // This form hangs the animation under a parent and finds it by directory and animation
         // string; the three-argument form below has no parent and takes a position instead.
         return Utility::AddMagicAnimationObject(parent, directory, animString, isLoop);
     },
               +[](const std::string& sequeue, Vector3 position, bool isLoop) {
                   return Utility::AddMagicAnimationObject(sequeue, position, isLoop);
               }>},
    {"PlayAnimation", LuaMethod<&Utility::PlayAnimation>},
    {"GetMapPosition", LuaMethod<&GetMapPosition>},
    {"KillTween", LuaMethod<+[] { Utility::KillTween(); }, &KillTweenOf>},
    {"TweenMove", LuaMethod<&TweenMoveEased, &TweenMoveTimed, &TweenMoveBetween, &TweenMoveTo>},
    {"TweenMoveCS", LuaMethod<+[](GameObject* go, Vector3 dest, engine::Callback<> onComplete) {
         // The CS forms end with a callback object instead of a Lua function, and they take no
         // further arguments for it.
         Utility::TweenMoveCS(go, dest, std::move(onComplete));
     },
                              +[](GameObject* go, Vector3 pos1, Vector3 pos2, engine::Callback<> onComplete) {
                                  // Moves between two given positions; the extra Vector3 before
                                  // the callback sets it apart from the form above.
                                  Utility::TweenMoveCS(go, pos1, pos2, std::move(onComplete));
                              },
                              +[](GameObject* go, float time, bool beIgnoreScale, Vector3 pos1, Vector3 pos2,
                                  engine::Callback<> onComplete) {
                                  // Adds the time and the scale flag in front of the positions, in
                                  // the same order as TweenMoveTimed.
                                  Utility::TweenMoveCS(go, time, beIgnoreScale, pos1, pos2, std::move(onComplete));
                              },
                              +[](GameObject* go, float time, bool beIgnoreScale, int ease, Vector3 pos1, Vector3 pos2,
                                  engine::Callback<> onComplete) {
                                  // The ease stands before the positions here but after them in
                                  // TweenMove. A script writes TweenMoveCS(go, 0.5, true, 3, p1,
                                  // p2, callback) but TweenMove(go, 0.5, true, p1, p2, 3, f), so
                                  // the two argument lists cannot be swapped.
                                  Utility::TweenMoveCS(go, time, beIgnoreScale, ease, pos1, pos2,
                                                       std::move(onComplete));
                              }>},
    {"TweenRotate", LuaMethod<&Utility::TweenRotate>},
    {"TweenRotateCS", LuaMethod<&Utility::TweenRotateCS>},
    {"TweenScale", LuaMethod<&Utility::TweenScale>},
    {"TweenScaleCS", LuaMethod<&Utility::TweenScaleCS>},
    {"RandomInt", LuaMethod<&Utility::RandomInt>},
    {"RandomFloat", LuaMethod<&Utility::RandomFloat>},
    {"Random", LuaMethod<&Utility::Random>},
    {"GetStringLength", LuaMethod<&Utility::GetStringLength>},
    {"GetSubString", LuaMethod<&Utility::GetSubString>},
    {"StringCompare", LuaMethod<&Utility::StringCompare>},
    {"GetDataInt", LuaMethod<&Utility::GetDataInt>},
    {"GetStringIsNullOrEmpty", LuaMethod<&Utility::GetStringIsNullOrEmpty>},
    {"SortGenerals", LuaMethod<&Utility::SortGenerals>},
    {"GetMousePointToUIPoint", LuaMethod<&Utility::GetMousePointToUIPoint>},
    {"GetCirclePoint", LuaMethod<&Utility::GetCirclePoint>},
    {"ShowScrowView", LuaMethod<+[](GameObject* root, GameObject* prefab, int yOffset, int yStep, int count,
                                    ScrollViewMoveControl::ShowOneListCallback callback, const Value& callbackLua) {
         // The row callback is typed and moved on, while the Lua one arrives as a plain Value and
         // goes through OptionalFunction, because the helper expects a function object and the
         // script's argument may be something else.
         Utility::ShowScrowView(root, prefab, yOffset, yStep, count, std::move(callback),
                                OptionalFunction(callbackLua));
     }>},
    {"SetScrollValueChange",
     LuaMethod<+[](GameObject* root, engine::Callback<Vector2> callback, const Value& callbackLua) {
         // Uses the same pair as ShowScrowView: a typed callback, here taking a Vector2, and a Lua
         // value converted by OptionalFunction.
         Utility::SetScrollValueChange(root, std::move(callback), OptionalFunction(callbackLua));
     }>},
    {"ScrollToBottom", LuaMethod<&Utility::ScrollToBottom>},
    {"GetSpellByOneChar", LuaMethod<&Utility::GetSpellByOneChar>},
    {"GetSort", LuaMethod<&Utility::GetSort>},
    {"SortByChines", LuaMethod<&Utility::SortByChines>},
    {"ScaleTexture", LuaMethod<+[](Texture* src, Texture* dest) { Utility::ScaleTexture(src, dest); }>},
    {"GetMD5Hash", LuaMethod<&MD5OfText, &MD5OfBytes>},
    {"GetMD5HashBytes", LuaMethod<&MD5BytesOfText, &MD5BytesOfBytes>},
    {"DeleteFolder", LuaMethod<&DeleteFolder>},
    {"CopyDirectory", LuaMethod<&CopyDirectory>},
    {"MathMod", LuaMethod<&Utility::MathMod>},
    {"GetLuaTableCount", LuaMethod<&Utility::GetLuaTableCount>},
    {"SetTimeScale", LuaMethod<&Utility::SetTimeScale>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void UtilityWrap::Register(lua_State* L)
{
    // No base class and no field table are passed: the library consists of the functions above,
    // and its New row refuses construction.
    LuaRegister<Utility>(L, "Utility", kMethods);
}
