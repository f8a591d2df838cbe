/*
 * Binds the drawable UI classes to Lua: the shared Graphic base, Image and Text, plus the enums
 * their fields use. Each class's Register first asks for the libraries its base and field types
 * need, then registers its own tables. Image and Text name Graphic as their base, so colour,
 * raycast target, canvas and rectTransform are listed once, in the Graphic table.
 */
#include "bindings/EngineUIGraphicWraps.h"

#include "bindings/BaseLibraries.h"
#include "engine/lua/LuaStub.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <stdexcept>

using namespace engine;

namespace {

const LuaMethodEntry kGraphicMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// canvas and rectTransform have no setter: scripts can follow them to other objects but cannot
// reassign them.
const LuaFieldEntry kGraphicFields[] = {
    {"color", LuaGetter<&Graphic::GetColor>, LuaSetter<&Graphic::SetColor>},
    {"raycastTarget", LuaGetter<&Graphic::IsRaycastTarget>, LuaSetter<&Graphic::SetRaycastTarget>},
    {"canvas", LuaGetter<&Graphic::GetCanvas>},
    {"rectTransform", LuaGetter<&Graphic::GetRectTransform>},
};

// Enum values are widened to int64_t, the number type of LuaEnumEntry; a new enumerator needs a
// row here before scripts can name it.
const LuaEnumEntry kImageTypeValues[] = {
    {"Simple", static_cast<int64_t>(Image::Type::Simple)},
    {"Sliced", static_cast<int64_t>(Image::Type::Sliced)},
};

const LuaMethodEntry kImageMethods[] = {
    {"SetNativeSize", LuaMethod<&Image::SetNativeSize>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
const LuaFieldEntry kImageFields[] = {
    {"sprite", LuaGetter<&Image::GetSprite>, LuaSetter<&Image::SetSprite>},
    {"overrideSprite", LuaGetter<&Image::GetOverrideSprite>, LuaSetter<&Image::SetOverrideSprite>},
    {"type", LuaGetter<&Image::GetType>, LuaSetter<&Image::SetType>},
};

// The numbers are taken from the C++ enum, so reordering the enumerators changes the values
// scripts see but not the names.
const LuaEnumEntry kTextAnchorValues[] = {
    {"UpperLeft", static_cast<int64_t>(TextAnchor::UpperLeft)},
    {"UpperCenter", static_cast<int64_t>(TextAnchor::UpperCenter)},
    {"UpperRight", static_cast<int64_t>(TextAnchor::UpperRight)},
    {"MiddleLeft", static_cast<int64_t>(TextAnchor::MiddleLeft)},
    {"MiddleCenter", static_cast<int64_t>(TextAnchor::MiddleCenter)},
    {"MiddleRight", static_cast<int64_t>(TextAnchor::MiddleRight)},
    {"LowerLeft", static_cast<int64_t>(TextAnchor::LowerLeft)},
    {"LowerCenter", static_cast<int64_t>(TextAnchor::LowerCenter)},
    {"LowerRight", static_cast<int64_t>(TextAnchor::LowerRight)},
};

const LuaMethodEntry kTextMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// The preferred sizes are results the text reports, hence getters without setters.
const LuaFieldEntry kTextFields[] = {
    {"text", LuaGetter<&Text::GetText>, LuaSetter<&Text::SetText>},
    {"fontSize", LuaGetter<&Text::GetFontSize>, LuaSetter<&Text::SetFontSize>},
    {"alignment", LuaGetter<&Text::GetAlignment>, LuaSetter<&Text::SetAlignment>},
    {"lineSpacing", LuaGetter<&Text::GetLineSpacing>, LuaSetter<&Text::SetLineSpacing>},
    {"preferredHeight", LuaGetter<&Text::GetPreferredHeight>},
    {"preferredWidth", LuaGetter<&Text::GetPreferredWidth>},
};

} // namespace

void GraphicWrap::Register(lua_State* L)
{
    BindSceneLibraries(L);
    // Needed for the types that the canvas and rectTransform fields return.
    BindBaseLibraries(L, {"Canvas", "RectTransform"});
    LuaRegister<Graphic, Component>(L, "Graphic", kGraphicMethods, kGraphicFields);
}

void ImageWrap::Register(lua_State* L)
{
    // Graphic is the base and Sprite the type behind the sprite fields; the scene libraries come
    // along through Graphic's own Register.
    BindBaseLibraries(L, {"Graphic", "Sprite"});
    LuaRegister<Image, Graphic>(L, "Image", kImageMethods, kImageFields);
    // Registered together with Image so that scripts able to set the type field also have names
    // for its values.
    LuaRegisterEnum<Image::Type>(L, "Image.Type", kImageTypeValues, "Image.Type");
}

void TextAnchorWrap::Register(lua_State* L)
{
    LuaRegisterEnum<TextAnchor>(L, "TextAnchor", kTextAnchorValues, "TextAnchor");
}

void TextWrap::Register(lua_State* L)
{
    // TextAnchor has a Register of its own, so it is requested by name here to give the alignment
    // field its constants.
    BindBaseLibraries(L, {"Graphic", "TextAnchor"});
    LuaRegister<Text, Graphic>(L, "Text", kTextMethods, kTextFields);
}
