/*
 * Exposes GeneralControl to Lua as a class derived from HumanEntity. Two constant tables list its
 * methods and fields, and Register hands them to LuaRegister. Where a script may call in more than
 * one form, a small helper above the tables supplies the extra form. The rows read and change the
 * general they are called on, and nothing is stored here.
 */
#include "bindings/GeneralControlWraps.h"

#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "bindings/BaseLibraries.h"
#include "bindings/FieldRows.h"
#include "data/GeneralInfo.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaStub.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"

using namespace engine;

namespace {

using G = GeneralControl;

// The side as the scripts name it, WarControl.Side, or as its number.
std::shared_ptr<G> MakeOnSide(std::string name, WarControl::Side side, Vector3 spawnPoint)
{
    // The constructor takes the side as a plain number, so the enumeration value is cast. Both
    // forms of New therefore build the general in the same way.
    return std::make_shared<G>(name, static_cast<int>(side), spawnPoint);
}

// The form that passes a fire flag. It shares the script name OnDamage with DamageStep, which has
// no flag.
bool Damage(G& g, int damage, int type, bool isFire)
{
    return g.OnDamage(damage, type, isFire);
}
bool DamageStep(G& g, int damage, int type)
{
    // With no flag given, OnDamage's own two-argument call settles how fire is treated.
    return g.OnDamage(damage, type);
}

const LuaMethodEntry kGeneralMethods[] = {
    {"OnDamage", LuaMethod<&Damage, &DamageStep>},
    {"OnSecKill", LuaMethod<&G::OnSecKill>},
    {"SetArmyAssault", LuaMethod<&G::SetArmyAssault>},
    {"GetArmyAssaultFlag", LuaMethod<&G::GetArmyAssaultFlag>},
    {"IsDead", LuaMethod<&G::IsDead>},
    {"BackAnimation", LuaMethod<&G::BackAnimation>},
    {"OnGeneralAttackEvent", LuaMethod<&G::OnGeneralAttackEvent>},
    {"CheckLeftGeneralMagicRelease", LuaMethod<&G::CheckLeftGeneralMagicRelease>},
    {"PlayAnimationShot1", LuaMethod<&G::PlayAnimationShot1>},
    {"PlayAnimationShot2", LuaMethod<&G::PlayAnimationShot2>},
    {"PlayAnimationShot3", LuaMethod<&G::PlayAnimationShot3>},
    {"New", LuaNew<&MakeOnSide, LuaCtor<G, std::string, int, Vector3>>},
    {"GetClassType", LuaGetClassType},
};

// The four constants have getters only. A write to m_isEscape goes through SetIsEscape while a
// read takes the field itself, and state can only be read.
const LuaFieldEntry kGeneralFields[] = {
    {"RUN_SPEED", LuaGetter<+[]() { return G::RUN_SPEED; }>},
    {"HIT_DISTANCE", LuaGetter<+[]() { return G::HIT_DISTANCE; }>},
    {"POINT_BACK", LuaGetter<+[]() { return G::POINT_BACK; }>},
    {"POINT_FRONT", LuaGetter<+[]() { return G::POINT_FRONT; }>},
    Member<&G::m_generalName>("m_generalName"),
    Member<&G::m_generalInfo>("m_generalInfo"),
    Member<&G::m_weapon>("m_weapon"),
    Member<&G::m_horse>("m_horse"),
    Member<&G::m_animWeapon>("m_animWeapon"),
    Member<&G::m_animHorse>("m_animHorse"),
    Member<&G::m_spriteWeapon>("m_spriteWeapon"),
    Member<&G::m_spriteHorse>("m_spriteHorse"),
    Member<&G::isStopped>("isStopped"),
    Member<&G::isFighting>("isFighting"),
    Member<&G::isHitFront>("isHitFront"),
    Member<&G::armyAssaultFlag>("armyAssaultFlag"),
    Member<&G::m_isHitByMagic>("m_isHitByMagic"),
    Member<&G::m_isRunBack>("m_isRunBack"),
    Member<&G::transform>("transform"),
    Member<&G::m_isCheck>("m_isCheck"),
    Member<&G::m_isMagicCheck>("m_isMagicCheck"),
    Property<&G::m_isEscape, &G::SetIsEscape>("m_isEscape"),
    ReadOnly<&G::state>("state"),
};

} // namespace

void GeneralControlWrap::Register(lua_State* L)
{
    // HumanEntity is the base named in the next call, so its library is bound first.
    BindBaseLibraries(L, {"HumanEntity", "GeneralInfo"});
    LuaRegister<G, HumanEntity>(L, "GeneralControl", kGeneralMethods, kGeneralFields);
}
