#pragma once

#include "framework/Singleton.h"

#include <memory>
#include <vector>

namespace engine {
class LuaState;
}

// The one shared object through which every part reaches the game's services. This half holds the Lua runtime;
// the game-state manager, the roots, the scene camera, the data store and the game-wide state join it as their
// parts are built.
class GamePublic : public Singleton<GamePublic>
{
public:
    GamePublic();
    ~GamePublic() override;

    using Singleton<GamePublic>::Initialize;
    // The start-up's services, in order; the Lua runtime is its last step.
    void Initialize() override;
    void UnInitialize() override {}

    // Creates and starts a fresh Lua runtime in place of the current one; no script has run in it. Scripts may
    // call it: a runtime that is running a call is kept aside until that call has ended.
    void InitLua();

    // The runtime that holds the Lua state (null before Initialize).
    engine::LuaState* LuaManager() const { return m_luaMgr.get(); }

private:
    // Inside a guard: a new runtime is made (with the delegate factory and the binder registered in it), stored,
    // then started; an error is logged with its message alone and passed on.
    void InitLuaManager();

    std::unique_ptr<engine::LuaState> m_luaMgr;
    std::vector<std::unique_ptr<engine::LuaState>> m_retiredLuaMgrs;
};
