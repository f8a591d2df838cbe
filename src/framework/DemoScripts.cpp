/*
 * Sets up the Lua scripts and the global config for a scene and reports whether config data is
 * present.
 */
#include "framework/DemoScripts.h"

#include "engine/core/Log.h"
#include "framework/GamePublic.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaScriptsLoader.h"

#include <exception>

bool LoadDemoScripts(const std::string& scene)
{
    try {
        GamePublic::Instance().Initialize();
        LuaScriptsLoader::Load();
        LuaScriptsLoader::LoadExtendConfig();
        GlobalConfig::LoadConfig();
    } catch (const std::exception& e) {
        // An exception skips the remaining steps, but the result still depends only on the config
        // data.
        engine::Log::Error(scene + ": " + e.what());
    }
    return GlobalConfig::Data != nullptr;
}
