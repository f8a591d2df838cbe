/*
 * Runs a skill whose behaviour lives in Lua functions. Init builds the two function names from
 * SCRIPT, looks them up once and keeps the answers as flags, on which Update and
 * OnMoveToGeneralFinish then act.
 */
#include "skills/Magic501.h"

#include "data/DataMagic.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/LuaRuntimeSlot.h"

namespace {

bool HasFunction(const std::string& name)
{
    // With no current Lua state a function counts as missing, just like a name that is not found.
    engine::LuaState* lua = LuaRuntimeSlot::Current();
    return lua != nullptr && lua->FindFunction(name).has_value();
}

} // namespace

void Magic501::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
    m_script = MagicInfo() ? MagicInfo()->SCRIPT : std::string();
    const std::string initialize = m_script + ".Initialize";
    const std::string update = m_script + ".Update";
    const bool hasInitialize = HasFunction(initialize);
    m_hasUpdate = HasFunction(update);
    m_hasNeither = !hasInitialize && !m_hasUpdate;
    if (m_hasNeither) {
        engine::Log::Error("函数未找到 : " + initialize + ", " + update);
        return;
    }
    if (!m_hasUpdate) {
        // Once for the cast, not on every frame.
        engine::Log::Error("函数未找到 : " + update);
    }
    if (hasInitialize) {
        // The script takes the side first, the reverse of Init's own order.
        LuaFunctionHelper::CallFunction(initialize, side, magicID);
    } else {
        engine::Log::Error("函数未找到 : " + initialize);
    }
}

void Magic501::OnMoveToGeneralFinish()
{
    if (m_hasNeither) {
        UnInitialize();
    }
}

void Magic501::Update()
{
    // The second test keeps the script from being called again once the skill's destruction has
    // been requested.
    if (m_hasUpdate && !IsDestroyRequested()) {
        LuaFunctionHelper::CallFunction(m_script + ".Update");
    }
}
