/*
 * Runs a script function by name and turns a thrown Lua error into an empty optional, so callers
 * handle failure by testing the result.
 */
#include "battle/BattleScripts.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaError.h"
#include "framework/LuaFunctionHelper.h"

std::optional<std::vector<engine::Value>> CallBattleScript(const std::string& functionName,
                                                           const std::vector<engine::Value>& args)
{
    try {
        return LuaFunctionHelper::CallFunction(functionName, args);
    } catch (const engine::LuaError& e) {
        // Other exception types are not caught here and pass on to the caller.
        engine::Log::Error(functionName + " failed: " + e.Message(), e.Traceback());
    }
    return std::nullopt;
}
