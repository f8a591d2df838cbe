/*
 * Binds the strategist-skill controller, the base of its skill items and one concrete item to Lua.
 * Each Register first asks for the libraries its class depends on, by name, and then registers its
 * own tables. Items keep their side as an int while scripts see the enumeration of WarControl, so
 * small converters stand between the two, both when an item is made and when its side is read or
 * set.
 */
#include "bindings/WiseWraps.h"

#include "battle/WarControl.h"
#include "bindings/BaseLibraries.h"
#include "bindings/FieldRows.h"
#include "bindings/SingletonBinding.h"
#include "engine/lua/LuaStub.h"
#include "skills/WiseControl.h"
#include "skills/WiseItemBase.h"
#include "skills/WiseLevelItems.h"

using namespace engine;

namespace {

using W = WiseControl;

// Initialize and UnInitialize go through lambdas that take only the controller, which fixes a
// signature without further arguments. The unary plus turns such a lambda into a function pointer,
// the form a template argument needs.
const LuaMethodEntry kWiseControlMethods[] = {
    {"LoadConfig", LuaMethod<&W::LoadConfig>},
    {"Initialize", LuaMethod<+[](W& w) { w.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](W& w) { w.UnInitialize(); }>},
    {"Update", LuaMethod<&W::Update>},
    {"CheckHouXuanChuZhen", LuaMethod<&W::CheckHouXuanChuZhen>},
    {"GetWiseSkill", LuaMethod<&W::GetWiseSkill>},
    {"ShowHiddenAttributesWord", LuaMethod<&W::ShowHiddenAttributesWord>},
    {"GetObjectHiddenAttributes", LuaMethod<&W::GetObjectHiddenAttributes>},
    {"New", LuaNew<LuaCtor<W>>},
    {"GetClassType", LuaGetClassType},
};

// Each row names a member twice, as an address and as text. The compiler checks the address only,
// so a renamed member needs its text kept in step with the name scripts use. Most values come in a
// Left and Right pair, one for each side.
const LuaFieldEntry kWiseControlFields[] = {
    Member<&W::m_HiddenAttributesGeneralName>("m_HiddenAttributesGeneralName"),
    Member<&W::m_HiddenAttributesWords>("m_HiddenAttributesWords"),
    Member<&W::IsWiseSkillSuccessLeft>("IsWiseSkillSuccessLeft"),
    Member<&W::IsWiseSkillSuccessRight>("IsWiseSkillSuccessRight"),
    Member<&W::IsHuajieSuccessLeft>("IsHuajieSuccessLeft"),
    Member<&W::IsHuajieSuccessRight>("IsHuajieSuccessRight"),
    Member<&W::IsArmyChaosLeft>("IsArmyChaosLeft"),
    Member<&W::IsArmyChaosRight>("IsArmyChaosRight"),
    Member<&W::ReduceSwordLeft>("ReduceSwordLeft"),
    Member<&W::ReduceSwordRight>("ReduceSwordRight"),
    Member<&W::RetainSwordLeft>("RetainSwordLeft"),
    Member<&W::RetainSwordRight>("RetainSwordRight"),
    Member<&W::AddSwordLeft>("AddSwordLeft"),
    Member<&W::AddSwordRight>("AddSwordRight"),
    Member<&W::AddSoldierStrongLeft>("AddSoldierStrongLeft"),
    Member<&W::AddSoldierStrongRight>("AddSoldierStrongRight"),
    Member<&W::AddSoldierStrengthLeft>("AddSoldierStrengthLeft"),
    Member<&W::AddSoldierStrengthRight>("AddSoldierStrengthRight"),
    Member<&W::IsSealMagicLeft>("IsSealMagicLeft"),
    Member<&W::IsSealMagicRight>("IsSealMagicRight"),
    Member<&W::IsAddExpLeft>("IsAddExpLeft"),
    Member<&W::IsAddExpRight>("IsAddExpRight"),
    Member<&W::ExpLevelLeft>("ExpLevelLeft"),
    Member<&W::ExpLevelRight>("ExpLevelRight"),
    Member<&W::IsEasyEscapeLeft>("IsEasyEscapeLeft"),
    Member<&W::IsEasyEscapeRight>("IsEasyEscapeRight"),
    Member<&W::IsSurrenderLeft>("IsSurrenderLeft"),
    Member<&W::IsSurrenderRight>("IsSurrenderRight"),
    Member<&W::IsRebornLeft>("IsRebornLeft"),
    Member<&W::IsRebornRight>("IsRebornRight"),
    Member<&W::IsFeignDefeatLeft>("IsFeignDefeatLeft"),
    Member<&W::IsFeignDefeatRight>("IsFeignDefeatRight"),
    Member<&W::IsHouXuanChuZhen>("IsHouXuanChuZhen"),
    Member<&W::HeZhuDiJunLeft>("HeZhuDiJunLeft"),
    Member<&W::HeZhuDiJunRight>("HeZhuDiJunRight"),
    Member<&W::IsBiJinDiJunLeft>("IsBiJinDiJunLeft"),
    Member<&W::IsBiJinDiJunRight>("IsBiJinDiJunRight"),
    Member<&W::IsBaoWeiDiJunLeft>("IsBaoWeiDiJunLeft"),
    Member<&W::IsBaoWeiDiJunRight>("IsBaoWeiDiJunRight"),
    Member<&W::IsTaiGongZhenLeft>("IsTaiGongZhenLeft"),
    Member<&W::IsTaiGongZhenRight>("IsTaiGongZhenRight"),
    Member<&W::IsBaoHuZhuJiangLeft>("IsBaoHuZhuJiangLeft"),
    Member<&W::IsBaoHuZhuJiangRight>("IsBaoHuZhuJiangRight"),
};

using I = WiseItemBase;

// The side reaches the scripts as an enumeration value of WarControl.
WarControl::Side SideOf(I& item)
{
    // The cast keeps the number as it is, so the numeric values of the enumeration are what items
    // hold; renumbering Side would change the meaning of every stored int.
    return static_cast<WarControl::Side>(item.Side);
}
void SetSideOf(I& item, WarControl::Side side)
{
    // The exact reverse of SideOf, so a side written by a script reads back as the same
    // enumeration value.
    item.Side = static_cast<int>(side);
}

// Serves as the script constructor for both item types. T must accept an int side and an int level
// in that order, and the object is held by a shared pointer from the start.
template <class T> std::shared_ptr<T> MakeOnSide(WarControl::Side side, int level)
{
    return std::make_shared<T>(static_cast<int>(side), level);
}

const LuaMethodEntry kItemMethods[] = {
    {"UnInitialize", LuaMethod<+[](I& i) { i.UnInitialize(); }>},
    {"Update", LuaMethod<+[](I& i) { i.Update(); }>},
    {"New", LuaNew<&MakeOnSide<I>>},
    {"GetClassType", LuaGetClassType},
};

// The three rows differ in access: Side goes through the converters, Level is read and written
// directly, and IsSuccess can only be read.
const LuaFieldEntry kItemFields[] = {
    Property<&SideOf, &SetSideOf>("Side"),
    Member<&I::Level>("Level"),
    ReadOnly<&I::IsSuccess>("IsSuccess"),
};

// Update is not repeated here; it is in the table of WiseItemBase, the registered base. New makes
// a Wise021 from the same two arguments as the base's constructor.
const LuaMethodEntry kWise021Methods[] = {
    {"UnInitialize", LuaMethod<+[](Wise021& w) { w.UnInitialize(); }>},
    {"New", LuaNew<&MakeOnSide<Wise021>>},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void WiseControlWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"List_string"});
    // The singleton base is registered before the class, which names it as its base in the next
    // call.
    SingletonBinding<W>::Register(L);
    LuaRegister<W, Singleton<W>>(L, "WiseControl", kWiseControlMethods, kWiseControlFields);
}

void WiseItemBaseWrap::Register(lua_State* L)
{
    // Side is passed as a WarControl enumeration value, so that library is requested before the
    // item's own.
    BindBaseLibraries(L, {"WarControl"});
    LuaRegister<I>(L, "WiseItemBase", kItemMethods, kItemFields);
}

void Wise021Wrap::Register(lua_State* L)
{
    // The text must match the name WiseItemBaseWrap registers under, since the base is requested
    // by that string.
    BindBaseLibraries(L, {"WiseItemBase"});
    LuaRegister<Wise021, I>(L, "Wise021", kWise021Methods);
}
