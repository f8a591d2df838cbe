/*
 * Binds the runtime records of armies, cities, generals and kings to Lua. A record has one table
 * of methods and one of fields; Register passes both to LuaRegister and Tables returns the same
 * pair. The kind of a field's row decides what a script's write does: Member reaches the data
 * member itself, Property runs the record's setter, and ReadOnly offers no write. Changing a row
 * from one kind to another therefore changes game behaviour, not just access. Adapters cover what
 * cannot be bound directly, such as the army's controller and the king's item store.
 */
#include "bindings/GameRecordWraps.h"

#include "bindings/FieldRows.h"
#include "bindings/SharedResult.h"
#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/lua/LuaStub.h"

#include <map>
#include <string>

using namespace engine;

namespace {

// ----- ArmyInfo -----

using A = ArmyInfo;

// The army's controller while the world map shows it; nil otherwise.
ArmyControl* ArmyCtrlOf(ArmyInfo& army)
{
    // The handle is read on each access to the field, so a script that asks again gets the
    // controller of that moment. The pointer is not owned by the script, and one kept from an
    // earlier read may no longer be the army's controller.
    return army.ArmyCtrl.Get();
}

// New has only the form without arguments. The other three records can also be created from a
// string.
const LuaMethodEntry kArmyMethods[] = {
    {"FindMajorWise", LuaMethod<&A::FindMajorWise>},
    {"New", LuaNew<LuaCtor<A>>},
    {"GetClassType", LuaGetClassType},
};

// King, CityFrom, CityTo and the rest are Member rows, so writing them runs no setter, in contrast
// to the King of a city or a general. ArmyCtrl and SoldierNum cannot be assigned.
const LuaFieldEntry kArmyFields[] = {
    Member<&A::King>("King"),
    Member<&A::CityFrom>("CityFrom"),
    Member<&A::CityTo>("CityTo"),
    Member<&A::Major>("Major"),
    Member<&A::Wise>("Wise"),
    Member<&A::Money>("Money"),
    Member<&A::State>("State"),
    Member<&A::Direction>("Direction"),
    Member<&A::Position>("Position"),
    Member<&A::NextPosition>("NextPosition"),
    Member<&A::Generals>("Generals"),
    Member<&A::Prisons>("Prisons"),
    Member<&A::Route>("Route"),
    ReadOnly<&ArmyCtrlOf>("ArmyCtrl"),
    ReadOnly<&A::SoldierNum>("SoldierNum"),
};

// ----- CityInfo -----

using C = CityInfo;

// New comes in two forms, one without arguments and one that takes a string; the script's
// arguments decide which constructor runs.
const LuaMethodEntry kCityMethods[] = {
    {"GetCityLevel", LuaMethod<&C::GetCityLevel>},
    {"CheckGeneralMax", LuaMethod<&C::CheckGeneralMax>},
    {"FindMajorWise", LuaMethod<&C::FindMajorWise>},
    {"New", LuaNew<LuaCtor<C>, LuaCtor<C, std::string>>},
    {"GetClassType", LuaGetClassType},
};

// King and Money are the two fields whose writes run a setter. Generals and Prisons cannot be
// assigned here; the writable side of that relation is the general's own King, City and Prisoner,
// whose setters keep the member lists in step. Prisons goes through SharedResult, while Generals
// is bound to the city's member directly.
const LuaFieldEntry kCityFields[] = {
    Member<&C::Name>("Name"),
    Property<&C::King, &C::SetKing>("King"),
    Member<&C::Rate>("Rate"),
    Member<&C::Major>("Major"),
    Member<&C::Wise>("Wise"),
    Member<&C::Population>("Population"),
    Property<&C::Money, &C::SetMoney>("Money"),
    Member<&C::Pos>("Pos"),
    Member<&C::FlagPos>("FlagPos"),
    Member<&C::Flags>("Flags"),
    Member<&C::GeneralMax>("GeneralMax"),
    Member<&C::Reservist>("Reservist"),
    Member<&C::ReservistMax>("ReservistMax"),
    Member<&C::Defense>("Defense"),
    Member<&C::AutonomyType>("AutonomyType"),
    Member<&C::SHAPE>("SHAPE"),
    Member<&C::IsHide>("IsHide"),
    ReadOnly<&C::Generals>("Generals"),
    ReadOnly<+[](C& c) { return SharedResult(c.Prisons()); }>("Prisons"),
    ReadOnly<&C::TotalSoldier>("TotalSoldier"),
};

// ----- GeneralInfo -----

using G = GeneralInfo;

// SetLevel here and the Level field below are different ways in: the method runs the record's
// code, while assigning the field only stores the number. GetSkills and GetListPos pass their
// results through SharedResult.
const LuaMethodEntry kGeneralMethods[] = {
    {"Clone", LuaMethod<&G::Clone>},
    {"CheckBattleData", LuaMethod<&G::CheckBattleData>},
    {"CheckForceData", LuaMethod<&G::CheckForceData>},
    {"AddGeneralThingProperty", LuaMethod<&G::AddGeneralThingProperty>},
    {"RemoveGeneralThingProperty", LuaMethod<&G::RemoveGeneralThingProperty>},
    {"SetLevel", LuaMethod<&G::SetLevel>},
    {"GetLevelExperience", LuaMethod<&G::GetLevelExperience>},
    {"GetLevel", LuaMethod<&G::GetLevel>},
    {"CheckIsLevelUp", LuaMethod<&G::CheckIsLevelUp>},
    {"AddExperience", LuaMethod<&G::AddExperience>},
    {"GetSkills", LuaMethod<+[](G& g) { return SharedResult(g.GetSkills()); }>},
    {"AddUseTime", LuaMethod<&G::AddUseTime>},
    {"GetUseTime", LuaMethod<&G::GetUseTime>},
    {"GetListPos", LuaMethod<+[](G& g) { return SharedResult(g.GetListPos()); }>},
    {"JoinToTheKing", LuaMethod<&G::JoinToTheKing>},
    {"ChangeTheKing", LuaMethod<&G::ChangeTheKing>},
    {"GetTitle", LuaMethod<&G::GetTitle>},
    {"New", LuaNew<LuaCtor<G>, LuaCtor<G, std::string>>},
    {"GetClassType", LuaGetClassType},
};

// Current values such as CurHP, CurMP, SoldierCur and KnightCur are written through setters, but
// their limits BaseHP, BaseMP, SoldierMax and KnightMax are plain members. Writing a limit does
// not run the setter of the current value: if a script lowers SoldierMax from 500 to 300, that
// write alone does not touch a SoldierCur of 400. King, City, Prisoner, Loyal, Morale and Tired
// have setters too.
const LuaFieldEntry kGeneralFields[] = {
    Member<&G::UseTime>("UseTime"),
    Member<&G::LevelUpHP>("LevelUpHP"),
    Member<&G::LevelUpMP>("LevelUpMP"),
    Member<&G::LevelUpStr>("LevelUpStr"),
    Member<&G::LevelUpInt>("LevelUpInt"),
    Member<&G::Status>("Status"),
    Member<&G::Name>("Name"),
    Member<&G::Face>("Face"),
    Property<&G::King, &G::SetKing>("King"),
    Property<&G::City, &G::SetCity>("City"),
    Property<&G::Prisoner, &G::SetPrisoner>("Prisoner"),
    Property<&G::Loyal, &G::SetLoyal>("Loyal"),
    Member<&G::Spirit>("Spirit"),
    Member<&G::Pos>("Pos"),
    Member<&G::SkillLevel>("SkillLevel"),
    Member<&G::Skill>("Skill"),
    Member<&G::UseWiseSkill>("UseWiseSkill"),
    Member<&G::WiseSkillLevel>("WiseSkillLevel"),
    Member<&G::WiseSkill>("WiseSkill"),
    Member<&G::Title>("Title"),
    Member<&G::Strength>("Strength"),
    Member<&G::Intellect>("Intellect"),
    Member<&G::Experience>("Experience"),
    Member<&G::Level>("Level"),
    Member<&G::BaseHP>("BaseHP"),
    Property<&G::CurHP, &G::SetCurHP>("CurHP"),
    Member<&G::BaseMP>("BaseMP"),
    Property<&G::CurMP, &G::SetCurMP>("CurMP"),
    Member<&G::SoldierMax>("SoldierMax"),
    Property<&G::SoldierCur, &G::SetSoldierCur>("SoldierCur"),
    Member<&G::KnightMax>("KnightMax"),
    Property<&G::KnightCur, &G::SetKnightCur>("KnightCur"),
    Member<&G::Weapon>("Weapon"),
    Member<&G::Horse>("Horse"),
    Member<&G::Thing>("Thing"),
    Member<&G::Force>("Force"),
    Member<&G::UseForce>("UseForce"),
    Member<&G::BattleArray>("BattleArray"),
    Member<&G::UseBattleArray>("UseBattleArray"),
    Member<&G::LoyalKing>("LoyalKing"),
    Member<&G::Blood>("Blood"),
    Member<&G::Constancy>("Constancy"),
    Member<&G::Type>("Type"),
    Member<&G::Escape>("Escape"),
    Member<&G::DPWin>("DPWin"),
    Member<&G::DPLose>("DPLose"),
    Property<&G::Morale, &G::SetMorale>("Morale"),
    Property<&G::Tired, &G::SetTired>("Tired"),
    Member<&G::IsActive>("IsActive"),
    Member<&G::BattlePosition>("BattlePosition"),
    Member<&G::IsMarried>("IsMarried"),
    Member<&G::Description>("Description"),
};

// ----- KingInfo -----

using K = KingInfo;

// The item store keeps its own order, which a dictionary of the base library does not: the script reads a copy.
std::shared_ptr<std::map<std::string, int>> ObjectsDicOf(K& king)
{
    // std::map sorts by key, so items stored as "b", "a" reach the script as "a", "b"; code that
    // needs the store's order cannot take it from here. Each read of the field builds a new map,
    // so a loop should read it once and keep it. Adding to or removing from the copy leaves the
    // king's items as they were; ObjectsAdd and ObjectsRemove are the calls that change them.
    return std::make_shared<std::map<std::string, int>>(king.ObjectsDic.begin(), king.ObjectsDic.end());
}

// ObjectsAdd is bound twice. A member pointer does not carry default arguments, so the lambda
// supplies the form with just an item name, and the member itself the form with its full argument
// list. Both end in the same C++ function.
const LuaMethodEntry kKingMethods[] = {
    {"ObjectsAdd", LuaMethod<+[](K& k, const std::string& itemName) { k.ObjectsAdd(itemName); }, &K::ObjectsAdd>},
    {"ObjectsRemove", LuaMethod<&K::ObjectsRemove>},
    {"GetObjectsNum", LuaMethod<&K::GetObjectsNum>},
    {"GetCloseness", LuaMethod<&K::GetCloseness>},
    {"OnWarCloseness", LuaMethod<&K::OnWarCloseness>},
    {"AddCloseness", LuaMethod<&K::AddCloseness>},
    {"AddAlliance", LuaMethod<&K::AddAlliance>},
    {"CheckIsAlliance", LuaMethod<&K::CheckIsAlliance>},
    {"RemoveAlliance", LuaMethod<&K::RemoveAlliance>},
    {"CheckAllianceTime", LuaMethod<&K::CheckAllianceTime>},
    {"GetSortObjects", LuaMethod<+[](K& k) { return SharedResult(k.GetSortObjects()); }>},
    {"GetObjects", LuaMethod<+[](K& k) { return SharedResult(k.GetObjects()); }>},
    {"New", LuaNew<LuaCtor<K>, LuaCtor<K, std::string>>},
    {"GetClassType", LuaGetClassType},
};

// Alliance, AllianceTime and Closeness are Member rows: assigning them stores the value without
// running AddAlliance, RemoveAlliance or AddCloseness. The lists of cities, generals and prisoners
// and the totals have no setter.
const LuaFieldEntry kKingFields[] = {
    Member<&K::Alliance>("Alliance"),
    Member<&K::AllianceTime>("AllianceTime"),
    Member<&K::Enemy>("Enemy"),
    Member<&K::EnemyCity>("EnemyCity"),
    Member<&K::Closeness>("Closeness"),
    Member<&K::Marry>("Marry"),
    Member<&K::Active>("Active"),
    Member<&K::Name>("Name"),
    Member<&K::FlagNum>("FlagNum"),
    Member<&K::Select>("Select"),
    Member<&K::Type>("Type"),
    Member<&K::Index>("Index"),
    ReadOnly<&K::Citys>("Citys"),
    ReadOnly<&K::Generals>("Generals"),
    ReadOnly<+[](K& k) { return SharedResult(k.Prisons()); }>("Prisons"),
    ReadOnly<&ObjectsDicOf>("ObjectsDic"),
    ReadOnly<&K::TotalCitys>("TotalCitys"),
    ReadOnly<&K::TotalLevel>("TotalLevel"),
    ReadOnly<&K::TotalMoney>("TotalMoney"),
    ReadOnly<&K::TotalPopulation>("TotalPopulation"),
    ReadOnly<&K::TotalSoldier>("TotalSoldier"),
};

} // namespace

// The type argument has to match the tables, whose rows are bound to members of ArmyInfo.
void ArmyInfoWrap::Register(lua_State* L)
{
    LuaRegister<ArmyInfo>(L, "ArmyInfo", kArmyMethods, kArmyFields, "ArmyInfo");
}
// The tables sit in the unnamed namespace and cannot be named from other source files, so this is
// how code elsewhere gets at the rows.
LibraryTables ArmyInfoWrap::Tables()
{
    return {kArmyMethods, kArmyFields};
}

void CityInfoWrap::Register(lua_State* L)
{
    LuaRegister<CityInfo>(L, "CityInfo", kCityMethods, kCityFields, "CityInfo");
}
LibraryTables CityInfoWrap::Tables()
{
    return {kCityMethods, kCityFields};
}

// The tables are chosen by hand in both functions of a record, so a swapped table has to be
// watched for here and in Tables below.
void GeneralInfoWrap::Register(lua_State* L)
{
    LuaRegister<GeneralInfo>(L, "GeneralInfo", kGeneralMethods, kGeneralFields, "GeneralInfo");
}
LibraryTables GeneralInfoWrap::Tables()
{
    return {kGeneralMethods, kGeneralFields};
}

void KingInfoWrap::Register(lua_State* L)
{
    LuaRegister<KingInfo>(L, "KingInfo", kKingMethods, kKingFields, "KingInfo");
}
// Lists the overloaded ObjectsAdd and New as one row each, because a row stands for a script name
// and not for a C++ signature.
LibraryTables KingInfoWrap::Tables()
{
    return {kKingMethods, kKingFields};
}
