#include "framework/GamePublic.h"

#include "bindings/DelegateFactory.h"
#include "bindings/LuaBinder.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"

#include <algorithm>
#include <exception>

GamePublic::GamePublic() = default;

GamePublic::~GamePublic() = default;

void GamePublic::Initialize()
{
    InitLuaManager();
}

void GamePublic::InitLua()
{
    InitLuaManager();
}

void GamePublic::InitLuaManager()
{
    try {
        // A script may replace the runtime it runs in: that one must outlive the call that is running.
        if (m_luaMgr != nullptr && m_luaMgr->IsRunning()) {
            m_retiredLuaMgrs.push_back(std::move(m_luaMgr));
        }
        std::erase_if(m_retiredLuaMgrs, [](const auto& runtime) { return !runtime->IsRunning(); });
        m_luaMgr.reset();
        m_luaMgr = std::make_unique<engine::LuaState>();
        lua_State* L = m_luaMgr->State();
        // The factory's registry still holds the types an earlier runtime registered.
        DelegateFactory::Clear();
        DelegateFactory::Register(L);
        m_luaMgr->SetImportResolver(&LuaBinder::Resolve);
        LuaBinder::Bind(L, std::nullopt);
        m_luaMgr->Start();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        throw;
    }
}
