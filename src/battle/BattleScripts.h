#pragma once

#include "engine/lua/Value.h"

#include <optional>
#include <string>
#include <vector>

// Calls a battle script function; a Lua error is logged with the function's name and its message, and the call
// then gives nothing, as a missing function does (which the script host logs).
std::optional<std::vector<engine::Value>> CallBattleScript(const std::string& functionName,
                                                           const std::vector<engine::Value>& args = {});
