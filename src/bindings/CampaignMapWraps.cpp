/*
 * Exposes the campaign map and its armies to Lua. Two method tables and two field tables pair each
 * script name with a C++ call, and the Register functions at the end hand them to LuaRegister.
 * Entries point straight at a member where its signature is enough; lambdas and the small free
 * functions serve calls that have several forms or need their arguments adapted first. Scripts get
 * the map from the Instance getter, while an army comes from New, either from a record or from
 * separate values. The tables are constant, so the state stays in the C++ objects.
 */
#include "bindings/CampaignMapWraps.h"

#include "bindings/DictionaryBinding.h"
#include "campaign/ArmyControl.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "engine/lua/LuaStub.h"
#include "engine/resources/Sprite.h"
#include "framework/AnimationComponent.h"

using namespace engine;

namespace {

using W = WorldMapControl;

// Build and BuildLua both lead to the same member, so scripts may use either name. The unary plus
// turns a captureless lambda into a plain function pointer, which LuaMethod takes like any named
// function.
const LuaMethodEntry kMapMethods[] = {
    {"Initialize", LuaMethod<+[](W& w) { w.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](W& w) { w.UnInitialize(); }>},
    {"Update", LuaMethod<&W::Update>},
    {"Build", LuaMethod<&W::BuildLua>},
    {"BuildLua", LuaMethod<&W::BuildLua>},
    {"GetWorldMapSprite", LuaMethod<&W::GetWorldMapSprite>},
    {"ShowCity", LuaMethod<&W::ShowCity>},
    {"SetCityFlag", LuaMethod<&W::SetCityFlag>},
    {"OnArmyClick", LuaMethod<&W::OnArmyClick>},
    {"SetIsPause", LuaMethod<&W::SetIsPause>},
    {"SetWarDialogue", LuaMethod<+[](W& w, std::shared_ptr<ArmyInfo> army1, std::shared_ptr<ArmyInfo> army2) {
         // Both sides are armies here, each given by its record.
         w.SetWarDialogue(army1, army2);
     },
                                 +[](W& w, const std::string& cityName, std::shared_ptr<ArmyInfo> army) {
                                     // A city name as first argument selects this form, so a
                                     // script attacking a city passes text where it would
                                     // otherwise pass a record.
                                     w.SetWarDialogue(cityName, army);
                                 }>},
    {"SetCameraMoveToCity", LuaMethod<&W::SetCameraMoveToCity>},
    {"CheckIsKingOver", LuaMethod<&W::CheckIsKingOver>},
    {"SetKingOver", LuaMethod<&W::SetKingOver>},
    {"CheckIsGameOver", LuaMethod<&W::CheckIsGameOver>},
    {"SetEscapeFromCity", LuaMethod<&W::SetEscapeFromCity>},
    {"SetEscapeFromCity1", LuaMethod<&W::SetEscapeFromCity1>},
    {"GetCityEscapeTo", LuaMethod<&W::GetCityEscapeTo>},
    {"OnQuitFuben", LuaMethod<&W::OnQuitFuben>},
    {"ConcentrateTroops", LuaMethod<&W::ConcentrateTroops>},
    {"GetTerrain", LuaMethod<&W::GetTerrain>},
    {"New", LuaNew<LuaCtor<W>>},
    {"GetClassType", LuaGetClassType},
};

// An entry without a LuaSetter has no write path from scripts: Instance, MapSceneRoot and
// m_dicMap. IsPause is the one field here written through a separate member, SetIsPauseProperty,
// so a pause set from a script runs that code.
const LuaFieldEntry kMapFields[] = {
    {"Instance", LuaGetter<+[]() { return W::SharedInstance(); }>},
    {"IsShowDialog", LuaGetter<&W::IsShowDialog>, LuaSetter<&W::IsShowDialog>},
    {"m_awardString", LuaGetter<&W::m_awardString>, LuaSetter<&W::m_awardString>},
    {"CameraOffset", LuaGetter<&W::CameraOffset>, LuaSetter<&W::CameraOffset>},
    {"IsPause", LuaGetter<&W::IsPause>, LuaSetter<&W::SetIsPauseProperty>},
    {"IsSetTargetCity", LuaGetter<&W::IsSetTargetCity>, LuaSetter<&W::IsSetTargetCity>},
    {"SetTargetCityCallbackLua", LuaGetter<&W::SetTargetCityCallbackLua>, LuaSetter<&W::SetTargetCityCallbackLua>},
    {"MapSceneRoot", LuaGetter<&W::MapSceneRoot>},
    {"m_dicMap", LuaGetter<&W::m_dicMap>},
};

using A = ArmyControl;

std::shared_ptr<A> NewFromRecord(std::shared_ptr<ArmyInfo> army)
{
    // The pointer is moved, so this function's share of the record passes to Create without a
    // further reference count.
    return A::Create(std::move(army));
}

using Names = std::vector<std::string>;

// The lists as list objects (List_string); the new record takes their names over.
std::shared_ptr<A> NewArmy(const std::string& king, const std::string& city, const std::string& commander,
                           const std::string& wise, int money, Vector3 position, Names& generals, Names& prisons)
{
    // The two lists go on as non-const references, which lets Create empty them. Making these
    // parameters const would select the form used for tables below.
    return A::Create(king, city, commander, wise, money, position, generals, prisons);
}

// The same with the lists as tables of names.
std::shared_ptr<A> NewArmyOfTables(const std::string& king, const std::string& city, const std::string& commander,
                                   const std::string& wise, int money, Vector3 position, const Names& generals,
                                   const Names& prisons)
{
    // The const lists cannot be taken over, so the caller's names stay as they are.
    return A::Create(king, city, commander, wise, money, position, generals, prisons);
}

// The enemy as its army object, or as its record.
void AttackArmy(A& a, std::shared_ptr<A> enemy, bool isSkip)
{
    // The attack works on records, so the army object is opened first. A null enemy becomes a null
    // record instead of being dereferenced.
    a.Attack(enemy ? enemy->ArmyInfo() : nullptr, isSkip);
}

// A named function of its own gives this form a distinct parameter type, by which the Attack entry
// can tell a record from an army object.
void AttackArmyRecord(A& a, std::shared_ptr<ArmyInfo> enemy, bool isSkip)
{
    a.Attack(enemy, isSkip);
}

// Attack has three forms, told apart by the first argument: an army object, a record or a city
// name. WarResult and CheckArmyResult take no army object, since they call static members with the
// records they are given.
const LuaMethodEntry kArmyMethods[] = {
    {"Initialize", LuaMethod<+[](A& a) { a.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](A& a) { a.UnInitialize(); }>},
    {"Destroy", LuaMethod<+[](A& a) { a.Destroy(); }>},
    {"Update", LuaMethod<+[](A& a) { a.Update(); }>},
    {"SetDirection", LuaMethod<&A::SetDirection>},
    {"Standby", LuaMethod<&A::Standby>},
    {"Pause", LuaMethod<&A::Pause>},
    {"Resume", LuaMethod<&A::Resume>},
    {"CheckMovePoint", LuaMethod<&A::CheckMovePoint>},
    {"EnterCity", LuaMethod<&A::EnterCity>},
    {"SetRoute", LuaMethod<&A::SetRoute>},
    {"ChangeToCity", LuaMethod<&A::ChangeToCity>},
    {"MoveToCity", LuaMethod<&A::MoveToCity>},
    {"EscapeBackCity", LuaMethod<&A::EscapeBackCity>},
    {"Attack", LuaMethod<&AttackArmy, &AttackArmyRecord,
                         +[](A& a, const std::string& cityName, bool isSkip) { a.Attack(cityName, isSkip); }>},
    {"GetAwardItem", LuaMethod<&A::GetAwardItem>},
    {"WarResult",
     LuaMethod<+[](std::shared_ptr<ArmyInfo> winner, std::shared_ptr<ArmyInfo> loser) { A::WarResult(winner, loser); },
               +[](std::shared_ptr<ArmyInfo> army, const std::string& cityName, bool isWin) {
                   // With a city there is no second record to mark the loser, so isWin carries the
                   // outcome for the given army.
                   A::WarResult(army, cityName, isWin);
               }>},
    {"CheckArmyResult", LuaMethod<+[](std::shared_ptr<ArmyInfo> army, std::shared_ptr<ArmyInfo> enemy) {
         // CheckArmyResult takes its armies by reference, so both pointers must be set before they
         // are dereferenced; if either is null the script gets 0.
         return army && enemy ? A::CheckArmyResult(*army, *enemy) : 0;
     }>},
    {"SetArmyFlag", LuaMethod<&A::SetArmyFlag>},
    {"FindMajorWise", LuaMethod<&A::FindMajorWise>},
    {"SetArmyMove", LuaMethod<&A::SetArmyMove>},
    {"New", LuaNew<&NewFromRecord, &NewArmy, &NewArmyOfTables>},
    {"GetClassType", LuaGetClassType},
};

// Only m_runSpeed can be assigned from scripts; the flag animation and the record are read through
// accessor members.
const LuaFieldEntry kArmyFields[] = {
    {"m_flagAnim", LuaGetter<&A::FlagAnim>},
    {"m_runSpeed", LuaGetter<&A::m_runSpeed>, LuaSetter<&A::m_runSpeed>},
    {"ArmyInfo", LuaGetter<&A::ArmyInfo>},
};

} // namespace

void WorldMapControlWrap::Register(lua_State* L)
{
    // The map-picture cache reaches scripts as a live dictionary from text to sprite.
    using Rows = DictionaryRows<std::shared_ptr<Sprite>>;
    // This gives the value returned by the m_dicMap getter its own methods and fields. Taking the
    // type with decltype keeps the registration in step with the member's declaration. No library
    // name is passed, only the type's display text.
    LuaRegister<decltype(W::m_dicMap)>(L, nullptr, Rows::kMethods, Rows::kFields, "Dictionary<string,Sprite>");
    LuaRegister<W, Singleton<W>>(L, "WorldMapControl", kMapMethods, kMapFields);
}

void ArmyControlWrap::Register(lua_State* L)
{
    // Entity is the second type here, where the map's registration names its Singleton.
    LuaRegister<A, Entity>(L, "ArmyControl", kArmyMethods, kArmyFields);
}
